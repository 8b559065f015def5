# SPDX-License-Identifier: GPL-2.0-or-later
# PPPoE with the real pppd against a real pppoe-server (CHAP), driven over the real system bus:
# the session a user sees, the same with pppd 2.5's plug-in name, and an awkward account.
# Sourced by tests/vm/guest/stage2.

LOGIN=alice@dt.example
PASSWORD=open-sesame

# The checks of one whole session, from establishConnection to terminateConnection; $1 the
# plug-in the peer file must name.
pppoe_session() {
  local plugin=$1
  bring_up "$LOGIN" "$PASSWORD" || return
  check "the peer file names the plug-in $plugin" grep -qx "plugin $plugin" /etc/ppp/peers/korvix
  local assigned
  assigned=$(isp_assigned_address)
  expect "getConnectionState" "$(daemon_call getConnectionState)" 0
  expect "getInterface" "$(daemon_call getInterface)" ppp0
  expect "getIP is the address the provider assigned" "$(daemon_call getIP)" "$assigned"
  expect "getIP ppp0" "$(daemon_call getIP string:ppp0)" "$assigned"
  check "signal IP with that address" seen "IP $assigned"
  expect "getDefaultRoute" "$(daemon_call getDefaultRoute)" ppp0
  check "signal defaultRoute ppp0" seen "defaultRoute ppp0"
  check "the default route goes through ppp0" sh -c 'ip route show default | grep -q "dev ppp0"'
  check "the provider's end answers through the link" ping -c 1 -W 5 "$ISP_LOCAL"
  local servers
  servers=$(sed -n 's/.*name servers //p' "$SC_DIR/configure.txt")
  expect "resolv.conf names the servers the suite set" \
    "$(awk '$1 == "nameserver" { printf "%s%s", s, $2; s = " " }' /etc/resolv.conf)" "$servers"
  sleep 2
  check "no incorrectDNS after the connection came up" not_seen incorrectDNS
  check "one pppd for the link" test "$(suite_pppd_pids | wc -l)" = 1
  check "pppd's pid file names ppp0" sh -c 'sed -n 2p /var/run/ppp-korvix.pid | grep -qx ppp0'
  # The bridge address is added twice, 2 s apart; the real ip refuses the second ("File
  # exists") because the first worked: the daemon's log must call it set, not failed.
  check "nas0 has the bridge address" sh -c "ip -o -4 addr show nas0 | grep -q 'inet 192.168.0.1/32'"
  check "... and the daemon's log says so (ip: success.)" \
    grep -q "prepareBridging(): ip: success." /opt/korvix/daemon.log

  # Traffic through the link: the provider pings the user's side as fast as the answers come
  # for 2 s. The byte totals the daemon reports must move by what went through.
  wait_signal transmissionBytes 5
  local before_rx before_tx
  sleep 1.2
  before_rx=$(last_value transmissionBytes 1)
  before_tx=$(last_value transmissionBytes 2)
  mark
  ip netns exec "$ISP_NS" ping -A -q -s 1400 -w 2 "$assigned" > "$SC_DIR/ping.txt" 2>&1
  sleep 2.5
  local sent answered after_rx after_tx
  sent=$(awk '/packets transmitted/ { print $1 }' "$SC_DIR/ping.txt")
  answered=$(awk '/packets transmitted/ { print $4 }' "$SC_DIR/ping.txt")
  after_rx=$(last_value transmissionBytes 1)
  after_tx=$(last_value transmissionBytes 2)
  note "ping from the provider: ${sent:-?} sent, ${answered:-?} answered; daemon's totals rx $before_rx -> $after_rx, tx $before_tx -> $after_tx"
  check "the ping went through" test "${answered:-0}" -gt 10
  # Each echo is 1428 bytes of IP; LCP echoes add a few bytes.
  check "received bytes moved by what the provider sent (1428 B an echo)" awk \
    -v d="$(awk -v a="$before_rx" -v b="$after_rx" 'BEGIN { print b - a }')" -v e="$((sent * 1428))" \
    'BEGIN { exit !(d >= e * 0.95 && d <= e * 1.05 + 600) }'
  check "sent bytes moved by the answers" awk \
    -v d="$(awk -v a="$before_tx" -v b="$after_tx" 'BEGIN { print b - a }')" -v e="$((answered * 1428))" \
    'BEGIN { exit !(d >= e * 0.95 && d <= e * 1.05 + 600) }'
  check "the receive rates add up to the same" awk \
    -v d="$(awk -v a="$before_rx" -v b="$after_rx" 'BEGIN { print b - a }')" \
    -v r="$(signals_since_mark | awk '$2 == "transmissionSpeed" { s += $3 } END { print s + 0 }')" \
    'BEGIN { exit !(d > 0 && r >= d * 0.9 && r <= d * 1.1 + 600) }'
  check "connectionTime counts up" connection_time_counts_up

  mark
  daemon_call terminateConnection > /dev/null
  check "connectionTerminated after terminateConnection" wait_signal connectionTerminated 10
  check "no pppd of the link left" wait_until 10 no_suite_pppd
  check "ppp0 is gone" wait_until 5 sh -c '! ip link show ppp0'
  check "the pid files are gone" wait_until 5 sh -c \
    '! test -e /var/run/ppp-korvix.pid && ! test -e /var/run/ppp0.pid'
  check "the bridge helper's nas0 is gone" wait_until 5 sh -c '! ip link show nas0'
  expect "getConnectionState after terminateConnection" "$(daemon_call getConnectionState)" 2
  check "the provider's pppd ended its session" wait_until 15 no_isp_pppd
}

session_as_installed() {
  pppoe_session "$(ls /usr/lib/pppd/*/rp-pppoe.so > /dev/null 2>&1 && echo rp-pppoe.so || echo pppoe.so)"
}
run_scenario pppoe "a PPPoE session with the real pppd (rp-pppoe.so) and pppoe-server" \
  session_as_installed

# pppd 2.5 (Debian 13) ships its PPPoE plug-in as pppoe.so only; 2.4.9 ships both names. Without
# rp-pppoe.so the suite must name pppoe.so, and the real pppd must take it.
session_as_pppd_2_5() {
  if ! ls /usr/lib/pppd/*/pppoe.so > /dev/null 2>&1; then
    skip_scenario "this pppd has no pppoe.so"
    return
  fi
  rm -f /usr/lib/pppd/*/rp-pppoe.so
  pppoe_session pppoe.so
}
run_scenario plugin-pppoe-so "the same session where pppd has only pppoe.so, as pppd 2.5" \
  session_as_pppd_2_5

# A login and password with a quote, a backslash, a blank and a '#': the daemon writes them
# (setAccountData), the provider's secrets hold the same account in pppd's words.
awkward_account() {
  local AWKWARD_LOGIN='jan "kowal\ski" #1@dt.example'
  local AWKWARD_PASSWORD='p#ss "w\rd" x'
  check "configured from the provider database" configure_pppoe "$LOGIN" "$PASSWORD"
  install_bridge_standin
  isp_account "$AWKWARD_LOGIN" "$AWKWARD_PASSWORD"
  check "pppoe-server runs in the provider's namespace" isp_start
  line_up
  if check "korvixd is on the system bus" start_user_side; then
    mark
    daemon_call setAccountData "string:$AWKWARD_LOGIN" "string:$AWKWARD_PASSWORD" > /dev/null
    check "accountDataChanged true" wait_signal "accountDataChanged true" 10
    dbus-send --system --print-reply --dest=com.korvix.Daemon /com/korvix/Daemon \
      com.korvix.Daemon.getLoginAndPassword > "$SC_DIR/account.txt" 2>&1
    expect "getLoginAndPassword gives the login back" \
      "$(sed -n 's/^ *string "\(.*\)"$/\1/p' "$SC_DIR/account.txt" | head -n 1)" "$AWKWARD_LOGIN"
    check "connectionEstablished: the provider took the account" connect_link 90
    check "the link came up with the provider's address" wait_until 10 ip_from_isp
    # pppd logs a name with a backslash before each quote and backslash.
    local logged
    logged=$(printf '%s' "$AWKWARD_LOGIN" | sed 's/[\\"]/\\&/g')
    check "the provider received exactly the login that was set" env NAME="name = \"$logged\"]" \
      awk 'index($0, "rcvd [CHAP Response") && index($0, ENVIRON["NAME"]) { found = 1 }
           END { exit !found }' /var/log/messages
    check "the provider accepted it (CHAP Success)" grep -qF "rcvd [CHAP Success" /var/log/messages
    check "no invalidAccountData" not_seen invalidAccountData
    daemon_call terminateConnection > /dev/null
  fi
}
run_scenario account "an awkward account set over the bus authenticates" awkward_account
