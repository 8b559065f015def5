# SPDX-License-Identifier: GPL-2.0-or-later
# Faults with the real pppd and pppoe-server: a refused password, a second establishConnection,
# the daemon killed under a running link and started again, and the provider's end going silent
# until pppd's LCP echoes fail. Sourced by tests/vm/guest/stage2.

LOGIN=bob@dt.example
PASSWORD=correct-horse

# The provider refuses the password: the user hears it once, nothing dials again.
wrong_password() {
  check "configured with a password the provider does not know" \
    configure_pppoe "$LOGIN" "not-the-password"
  install_bridge_standin
  isp_account "$LOGIN" "$PASSWORD"
  check "pppoe-server runs in the provider's namespace" isp_start || return
  line_up
  check "korvixd is on the system bus" start_user_side || return
  mark
  daemon_call establishConnection > /dev/null
  check "invalidAccountData" wait_signal invalidAccountData 60
  check "the attempt ends in state 2" wait_signal "connectionState 2" 20
  check "no pppd of the link left" wait_until 10 no_suite_pppd
  # pppd's own verdict: 19 is "we failed to authenticate ourselves to the peer".
  local code
  code=$(sed -n 's/.*pppd returned \([0-9-]*\).*/\1/p' /opt/korvix/daemon.log | tail -n 1)
  note "pppd's lines about it: $(grep -E 'authentication failed|TermReq' /opt/korvix/daemon.log | cut -c21- | tr '\n' '|')"
  expect "the daemon saw pppd's own exit code" "$code" 19
  check "invalidAccountData only once" test "$(count_seen invalidAccountData)" = 1
  # The first retry of a dropped link would come after 5 s: a refused account gets none.
  sleep 12
  check "no new attempt after the refusal" test "$(count_seen establishingConnection)" = 1
  check "still no pppd" no_suite_pppd
  expect "getConnectionState" "$(daemon_call getConnectionState)" 2
}
run_scenario wrong-password "the provider refuses the password" wrong_password

# One link at a time, and a daemon that comes back finds the link it left.
restart_under_link() {
  bring_up "$LOGIN" "$PASSWORD" || return
  local assigned pppd
  assigned=$(isp_assigned_address)
  pppd=$(suite_pppd_pids)

  mark
  daemon_call establishConnection > /dev/null
  sleep 5
  check "a second establishConnection starts no second pppd" test "$(suite_pppd_pids)" = "$pppd"
  check "... and no new attempt" not_seen establishingConnection
  expect "still connected" "$(daemon_call getConnectionState)" 0

  kill -9 "$DAEMON_PID"
  DAEMON_PID=
  check "korvixd is gone from the bus" wait_until 10 sh -c '! dbus-send --system --print-reply \
    --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:com.korvix.Daemon | grep -q true'
  sleep 2
  check "pppd keeps the link without the daemon" test "$(suite_pppd_pids)" = "$pppd"
  check "ppp0 keeps its address" ip_from_isp
  local up_before
  up_before=$(ps -o etimes= -p "$pppd" | tr -d ' ')
  mark
  check "korvixd started again" daemon_start || return
  expect "it finds the link: getConnectionState" "$(daemon_call getConnectionState)" 0
  expect "getIP" "$(daemon_call getIP)" "$assigned"
  check "it reports the connection time" wait_signal connectionTime 10
  local h m s
  read -r h m s <<< "$(signals_since_mark | awk '$2 == "connectionTime" { print $3, $4, $5; exit }')"
  check "... counted from pppd's start (${h:-?}:${m:-?}:${s:-?}, pppd up ${up_before} s before)" \
    test "$((10#${h:-0} * 3600 + 10#${m:-0} * 60 + 10#${s:-0}))" -ge "${up_before:-1}"
  check "it reports the traffic again" wait_signal transmissionBytes 5

  mark
  daemon_call terminateConnection > /dev/null
  check "it can still end the link: connectionTerminated" wait_signal connectionTerminated 10
  check "no pppd of the link left" wait_until 10 no_suite_pppd
  check "ppp0 is gone" wait_until 5 sh -c '! ip link show ppp0'
  expect "getConnectionState" "$(daemon_call getConnectionState)" 2
}
run_scenario restart-under-link "a second establishConnection; korvixd SIGKILLed and started again" \
  restart_under_link

# The provider's end goes silent (its bridge down): pppd's LCP echoes (every 20 s, 3 missed) find
# the link dead; the daemon says so and dials again by itself once the provider is back.
silent_provider() {
  bring_up "$LOGIN" "$PASSWORD" || return
  mark
  ip -n "$ISP_NS" link set "$ISP_BRIDGE" down
  local cut
  cut=$(date +%s.%N)
  note "the provider's bridge is down; pppd sends an LCP echo every 20 s and gives up after 3"
  check "pppd finds the link dead (no answer to its LCP echoes)" wait_until 120 \
    grep -q "Serial link appears to be disconnected" /var/log/messages
  note "pppd gave up $(awk -v a="$cut" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }') s after the cut: $(grep -E 'No response to' /var/log/messages | cut -d' ' -f6-)"
  check "connectionTerminated when the link dropped" wait_signal connectionTerminated 10
  local dropped=$SIGNAL_AT
  check "connectionState 2" wait_signal "connectionState 2" 5
  ip -n "$ISP_NS" link set "$ISP_BRIDGE" up
  check "the daemon dials again by itself" wait_signal establishingConnection 20
  local delay
  delay=$(awk -v a="$dropped" -v b="$SIGNAL_AT" 'BEGIN { printf "%.1f", b - a }')
  check "... 5 s after the drop (${delay} s)" awk -v d="$delay" 'BEGIN { exit !(d >= 4 && d <= 8) }'
  check "connectionEstablished again" wait_signal connectionEstablished 60
  check "the link is up again with the provider's address" wait_until 10 ip_from_isp
  sleep 6
  # The peer file says persist; pppd runs with nopersist so the daemon alone dials again.
  expect "one pppd for the link" "$(suite_pppd_pids | wc -l)" 1
  daemon_call terminateConnection > /dev/null
  check "no pppd of the link left" wait_until 10 no_suite_pppd
}
run_scenario silent-provider "the provider goes silent; LCP echoes fail; the daemon dials again" \
  silent_provider
