# SPDX-License-Identifier: GPL-2.0-or-later
# The PPPoE session of scripts/demo with the real software, shown to a reader (scripts/vm-demo):
# the PPP files the suite writes, korvixd's signals as they come, pppd's own lines, ppp0 and the
# routes, the rates while the provider sends pings, and the disconnection. Not a test: it is run
# by scripts/vm-demo only. Sourced by tests/vm/guest/stage2.

LOGIN=demo@dt.example
PASSWORD=demo-password

title() {
  echo
  echo "===================== $* ====================="
}

# The daemon's signals since the last call, one line each, the seconds counted from T0; the
# once-a-second figures (four signals) as one line, shown only with an argument.
SHOWN=0
show_signals() {
  local lines count
  lines=$(awk -v t0="$T0" '
    function tick() {
      if (speed != "")
        printf "T\t%6.1f s  rates: rx %s B/s, tx %s B/s (errors %s, %s B in, %s B out, connected for %s)\n", \
          at, speed_rx, speed_tx, errors, bytes_rx, bytes_tx, up
      speed = ""
    }
    $1 == "watching" { next }
    {
      at = $1 - t0
      member = $2
      if (member == "transmissionSpeed") { tick(); speed = 1; speed_rx = $3; speed_tx = $4; next }
      if (member == "transmissionErrors") { errors = $3 "/" $4; next }
      if (member == "transmissionBytes") { bytes_rx = sprintf("%d", $3); bytes_tx = sprintf("%d", $4); next }
      if (member == "connectionTime") { up = sprintf("%02d:%02d:%02d", $3, $4, $5); tick(); next }
      tick()
      $1 = ""
      sub(/^ /, "")
      if (member == "connectionState")
        $0 = $0 ($2 == 0 ? " (connected)" : $2 == 1 ? " (connecting)" : " (disconnected)")
      printf "E\t%6.1f s  %s\n", at, $0
    }' "$SIGNALS")
  count=$(printf '%s\n' "$lines" | grep -c .)
  printf '%s\n' "$lines" | sed -n "$((SHOWN + 1)),\$p" | while IFS=$'\t' read -r kind text; do
    [ "$kind" = T ] && [ -z "${1:-}" ] && continue
    printf '  %s\n' "$text"
  done
  SHOWN=$count
}

show_file() {
  echo
  echo "--- $1 ($(stat -c %a "$1"))"
  cat "$1"
}

demo() {
  title "the provider"
  echo "pppoe-server in a network namespace of its own (\"$ISP_NS\"), on a bridge; it gives"
  echo "$ISP_REMOTE to its client and knows one account, $LOGIN, checked with CHAP."
  echo "The modem's ADSL line is the one thing made up: the bridge helper br2684ctl_amd64 makes"
  echo "nas0 one end of a veth pair whose other end is on the provider's bridge, and the line"
  echo "being up is written into the kernel log in the modem driver's words."
  isp_account "$LOGIN" "$PASSWORD"
  isp_start > /dev/null || { fail_line "pppoe-server did not start"; return; }
  install_bridge_standin

  title "the PPP files the suite writes for the provider DT of Deutschland"
  configure_pppoe "$LOGIN" "$PASSWORD" || { fail_line "configure: $(cat "$SC_DIR/configure.txt")"; return; }
  tail -n 1 "$SC_DIR/configure.txt"
  show_file /etc/ppp/peers/korvix
  show_file /etc/ppp/options
  show_file /etc/ppp/chap-secrets
  show_file /etc/resolv.conf
  line_up

  title "korvixd connects (establishConnection over the system bus)"
  start_user_side || { fail_line "korvixd did not come onto the bus"; return; }
  T0=$(date +%s.%N)
  echo "The daemon's signals as they come, with the seconds since the call:"
  mark
  daemon_call establishConnection > /dev/null
  if ! wait_signal connectionEstablished 90; then
    show_signals
    fail_line "no connectionEstablished"
    return
  fi
  sleep 1
  show_signals

  title "pppd's own lines"
  echo "(in the foreground, read by the daemon:)"
  sed -n 's/^.*Korvix_Daemon::debugConnecting(): /  /p' /opt/korvix/daemon.log |
    grep -vE '^  ( dst | \[|Send PPPOE|Recv PPPOE)'
  echo "(after it detached, in the system log:)"
  grep -E "pppd\[$(suite_pppd_pids | head -n 1)\]" /var/log/messages | cut -d' ' -f6- |
    grep -vE 'Script .* (started|finished)' | sed 's/^/  /'

  title "ip addr show ppp0; ip route"
  ip addr show ppp0 | sed 's/^/  /'
  ip route | sed 's/^/  /'

  title "asked over the bus"
  local method
  for method in getConnectionState getInterface getIP getDefaultRoute getProtocol getService; do
    printf '  %-20s %s\n' "$method" "$(daemon_call "$method")"
  done

  title "the provider pings the user's side for 3 s, as fast as the answers come"
  show_signals
  ip netns exec "$ISP_NS" ping -A -q -s 1400 -w 3 "$ISP_REMOTE" > "$SC_DIR/ping.txt" 2>&1 &
  local ping=$! i
  for i in 1 2 3 4 5; do
    sleep 1
    show_signals ticks
  done
  wait "$ping"
  sed -n 's/^/  ping: /; /packets transmitted/p' "$SC_DIR/ping.txt"

  title "disconnecting (terminateConnection)"
  daemon_call terminateConnection > /dev/null
  wait_signal connectionTerminated 10
  wait_until 10 no_suite_pppd
  sleep 1
  show_signals
  printf '  %-20s %s\n' getConnectionState "$(daemon_call getConnectionState)"
  echo "  pppd of the link: $(suite_pppd_pids | wc -l) left; ppp0: $(ip link show ppp0 > /dev/null 2>&1 && echo still there || echo gone); nas0: $(ip link show nas0 > /dev/null 2>&1 && echo still there || echo gone)"
  pass_line "the session was shown"
}
run_scenario demo "the PPPoE session with the real pppd, shown" demo
