# SPDX-License-Identifier: GPL-2.0-or-later
# What the scenarios of the test machine share, sourced by the second stage in the guest:
# recording results, the project's installation, the system bus, the daemon and its signals, and
# the provider's end of the line (pppoe-server in a network namespace of its own).
#
# Results go to $KVM_OUT/results, one line each, read by tests/vm/run:
#   PASS <scenario> <seconds>            FAIL <scenario> <seconds> <first failed check>
#   SKIP <scenario> <reason>             FIGURE <name> <value>      DONE <seconds since boot>
# Each scenario leaves its logs in $KVM_OUT/<scenario>/.

KVM_RESULTS=$KVM_OUT/results
VMBIN=$KVM_BUILD/vmbin
HELPER=$VMBIN/korvix-vm-helper
# The provider's end of the line.
ISP_NS=isp
ISP_BRIDGE=br0
ISP_LOCAL=10.64.0.1
ISP_REMOTE=10.64.0.10
ISP_DNS=10.64.0.53
ISP_ETC=/run/isp/etc-ppp

now() { cut -d' ' -f1 /proc/uptime; }
elapsed_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
log() { echo "korvix-vm: $*"; }
figure() {
  echo "FIGURE $1 $2" >> "$KVM_RESULTS"
  log "figure: $1 = $2"
}

# ---- scenarios and checks ----

SC_NAME=
SC_DIR=
SC_FAILED=
SC_CLEANUP=()

scenario() {
  SC_NAME=$1
  SC_DIR=$KVM_OUT/$1
  SC_START=$(now)
  SC_FAILED=
  SC_CLEANUP=()
  mkdir -p "$SC_DIR"
  echo
  log "=== scenario $1: $2"
}

# Runs a function when the scenario ends, last registered first.
on_end() { SC_CLEANUP=("$1" "${SC_CLEANUP[@]}"); }

# Each line carries the seconds since the scenario began.
at() { elapsed_since "$SC_START"; }
pass_line() { printf '  ok    %6s  %s\n' "$(at)" "$1"; }
fail_line() {
  printf '  FAIL  %6s  %s\n' "$(at)" "$1"
  [ -n "$SC_FAILED" ] || SC_FAILED=$1
  echo "$1" >> "$SC_DIR/failures"
}

# check <what a user would see> <command...>: the command's success is the check's.
check() {
  local what=$1
  shift
  if "$@" >> "$SC_DIR/checks.log" 2>&1; then
    pass_line "$what"
  else
    fail_line "$what"
    return 1
  fi
}

# expect <what> <actual> <expected>
expect() {
  if [ "$2" = "$3" ]; then
    pass_line "$1 ($2)"
  else
    fail_line "$1: got \"$2\", expected \"$3\""
    return 1
  fi
}

# A check that a known fault of the daemon, named by its id, makes fail for now: its failure is
# shown and written down but does not fail the scenario; a success says the fault is mended.
known_fault() {
  local id=$1 what=$2
  shift 2
  if "$@" >> "$SC_DIR/checks.log" 2>&1; then
    pass_line "$what (known fault $id no longer shows)"
  else
    printf '  KNOWN %6s  %s (known fault %s)\n' "$(at)" "$what" "$id"
    echo "KNOWN $SC_NAME $id $what" >> "$KVM_RESULTS"
    return 1
  fi
}

note() {
  printf '  note  %6s  %s\n' "$(at)" "$*"
  echo "$*" >> "$SC_DIR/notes"
}

# run_scenario <name> <description> <function>: one scenario, timed, its logs kept. With
# KORVIX_VM_ONLY set on the host (a pattern), only the scenarios whose names match it run.
run_scenario() {
  if [ -n "${KVM_ONLY:-}" ] && ! [[ $1 =~ ^($KVM_ONLY)$ ]]; then
    return 0
  fi
  scenario "$1" "$2"
  "$3"
  end_scenario
}

skip_scenario() {
  log "scenario $SC_NAME skipped: $1"
  echo "SKIP $SC_NAME $1" >> "$KVM_RESULTS"
  SC_SKIPPED=1
}

end_scenario() {
  local fn
  for fn in "${SC_CLEANUP[@]}"; do "$fn" > /dev/null 2>&1; done
  SC_CLEANUP=()
  collect_logs
  local took
  took=$(elapsed_since "$SC_START")
  if [ -n "${SC_SKIPPED:-}" ]; then
    SC_SKIPPED=
  elif [ -n "$SC_FAILED" ]; then
    echo "FAIL $SC_NAME $took $SC_FAILED" >> "$KVM_RESULTS"
    log "scenario $SC_NAME FAILED after $took s"
  else
    echo "PASS $SC_NAME $took" >> "$KVM_RESULTS"
    log "scenario $SC_NAME passed in $took s"
  fi
}

# The suite's own logs and the system's, as they are at the end of the scenario.
collect_logs() {
  local f
  for f in /opt/korvix/daemon.log /opt/korvix/daemon_verbose.log /var/log/korvix/*.log \
           /opt/korvix/logs/*.log /var/log/messages; do
    [ -f "$f" ] && cp "$f" "$SC_DIR/" 2>/dev/null
  done
  dmesg > "$SC_DIR/dmesg.txt" 2>/dev/null
  [ -f /var/log/messages ] && : > /var/log/messages
}

# wait_until <seconds> <command...>: polls every 0.2 s.
wait_until() {
  local limit=$1
  shift
  local deadline
  deadline=$(awk -v a="$(now)" -v l="$limit" 'BEGIN { print a + l }')
  while ! "$@" 2>/dev/null; do
    awk -v a="$(now)" -v d="$deadline" 'BEGIN { exit !(a >= d) }' && return 1
    sleep 0.2
  done
}

# ---- the machine ----

vm_prepare() {
  figure boot_seconds "$(now)"
  log "installing the build $KVM_BUILD into the guest (cmake --install)"
  local started
  started=$(now)
  if ! cmake --install "$KVM_BUILD" > "$KVM_OUT/install.log" 2>&1; then
    tail -n 20 "$KVM_OUT/install.log"
    echo "FAIL install 0 cmake --install failed" >> "$KVM_RESULTS"
    return 1
  fi
  figure install_seconds "$(elapsed_since "$started")"
  # pppd, pppoe-server and friends log through syslog.
  busybox syslogd -n -O /var/log/messages &
  # The real system bus, with the policies just installed (korvix.conf among them).
  mkdir -p /run/dbus
  dbus-daemon --system --fork || { echo "FAIL bus 0 no system bus" >> "$KVM_RESULTS"; return 1; }
  wait_until 10 test -S /run/dbus/system_bus_socket
}

vm_finish() {
  echo "DONE $(now)" >> "$KVM_RESULTS"
  log "all scenarios done after $(now) s"
}

# ---- the daemon ----

DAEMON_PID=
WATCH_PID=

on_bus() {
  dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}

# daemon_call <method> [dbus-send arguments...]: the answer's value alone.
daemon_call() {
  local method=$1
  shift
  dbus-send --system --print-reply=literal --reply-timeout=20000 --dest=com.korvix.Daemon \
    /com/korvix/Daemon "com.korvix.Daemon.$method" "$@" | sed 's/^ *//; s/^[a-z0-9]* //'
}

daemon_start() {
  /opt/korvix/bin/korvixd > "$SC_DIR/korvixd.out" 2>&1
  wait_until 30 on_bus com.korvix.Daemon || return 1
  DAEMON_PID=$(dbus-send --system --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
    string:com.korvix.Daemon | awk '{ print $NF }')
  [ -n "$DAEMON_PID" ]
}

daemon_stop() {
  [ -n "$DAEMON_PID" ] || return 0
  kill "$DAEMON_PID" 2>/dev/null
  wait_until 10 sh -c "! kill -0 $DAEMON_PID"
  DAEMON_PID=
}

# The daemon's signals, one line each, in $SC_DIR/signals.txt (korvix-vm-helper watch).
watch_start() {
  SIGNALS=$SC_DIR/signals.txt
  : > "$SIGNALS"
  "$HELPER" watch >> "$SIGNALS" 2>&1 &
  WATCH_PID=$!
  wait_until 10 grep -q '^watching' "$SIGNALS"
  MARK=$(wc -l < "$SIGNALS")
}

watch_stop() {
  [ -n "$WATCH_PID" ] && kill "$WATCH_PID" 2>/dev/null
  WATCH_PID=
}

# Signals are looked for after the mark, which mark moves to the end of the record.
mark() { MARK=$(wc -l < "$SIGNALS"); }
signals_since_mark() { tail -n +"$((MARK + 1))" "$SIGNALS"; }
# seen <pattern>: a signal after the mark whose "member arguments" match the extended regex.
seen() { signals_since_mark | cut -d' ' -f2- | grep -Eq "^($1)( |\$)"; }
count_seen() { signals_since_mark | cut -d' ' -f2- | grep -Ec "^($1)( |\$)"; }
# wait_signal <pattern> <seconds>; sets SIGNAL_AT to the signal's time (seconds since the epoch).
wait_signal() {
  if wait_until "$2" seen "$1"; then
    SIGNAL_AT=$(signals_since_mark | awk -v p="^($1)( |\$)" \
      '{ t = $1; $1 = ""; sub(/^ /, ""); if ($0 ~ p) { print t; exit } }')
    return 0
  fi
  return 1
}

# ---- the modem's line ----

# No modem, no ATM line: the line's being up is what the modem's driver writes into the kernel
# log, and the daemon reads it there. The test writes that line itself, as the driver would.
line_up() {
  echo "<6>usb 1-2: [ueagle-atm] modem operational" > /dev/kmsg
}

# ---- the provider's end: pppoe-server in a network namespace ----

ISP_PID=

# isp_start [extra pppd options for the server...]: the provider's namespace with a bridge
# (each nas<n> made by the bridge stand-in joins it) and pppoe-server on it, authenticating with
# CHAP against its own secrets ($ISP_ETC/chap-secrets, seen as /etc/ppp by the server only).
isp_start() {
  ip netns add "$ISP_NS" || return 1
  ip -n "$ISP_NS" link set lo up
  # A bridge takes the lowest address of its ports unless it has one of its own; pppoe-server
  # answers with the address it found at its start, so the bridge keeps one from the start.
  ip -n "$ISP_NS" link add "$ISP_BRIDGE" address 02:00:0a:40:00:01 type bridge || return 1
  ip -n "$ISP_NS" link set "$ISP_BRIDGE" up
  echo "$ISP_NS $ISP_BRIDGE" > /run/korvix-vm-line
  mkdir -p "$ISP_ETC"
  : > "$ISP_ETC/options"
  {
    echo "require-chap"
    echo "ms-dns $ISP_DNS"
    echo "lcp-echo-interval 10"
    echo "lcp-echo-failure 3"
    echo "debug"
    local option
    for option in "$@"; do echo "$option"; done
  } > "$ISP_ETC/pppoe-server-options"
  [ -f "$ISP_ETC/chap-secrets" ] || : > "$ISP_ETC/chap-secrets"
  chmod 600 "$ISP_ETC/chap-secrets"
  # pppoe-server puts itself into the background; each session is a pppd of its own. The
  # provider's machine has its own /run: its pppd's pid files are no business of the user's.
  ip netns exec "$ISP_NS" unshare --mount --propagation private sh -c \
    "mount --bind $ISP_ETC /etc/ppp && mount -t tmpfs isp-run /run && mkdir /run/lock &&
     exec pppoe-server -I $ISP_BRIDGE -L $ISP_LOCAL -R $ISP_REMOTE -N 4 -S korvix-isp \
       -C korvix-isp -X /etc/ppp/pppoe-server.pid -O /etc/ppp/pppoe-server-options" \
    > "$SC_DIR/pppoe-server.out" 2>&1
  on_end isp_stop
  wait_until 5 test -s "$ISP_ETC/pppoe-server.pid" || return 1
  ISP_PID=$(head -n 1 "$ISP_ETC/pppoe-server.pid")
  kill -0 "$ISP_PID"
}

# A word as pppd reads it, written without the suite's code: every character but letters and
# digits behind a backslash.
pppd_word() { printf '%s' "$1" | sed 's/[^A-Za-z0-9]/\\&/g'; }

# isp_account <login> <password>: the one account the provider knows.
isp_account() {
  mkdir -p "$ISP_ETC"
  printf '%s * %s *\n' "$(pppd_word "$1")" "$(pppd_word "$2")" > "$ISP_ETC/chap-secrets"
  chmod 600 "$ISP_ETC/chap-secrets"
}

isp_stop() {
  local pids
  pids=$(ip netns pids "$ISP_NS" 2>/dev/null)
  [ -n "$pids" ] && kill $pids 2>/dev/null
  sleep 0.5
  pids=$(ip netns pids "$ISP_NS" 2>/dev/null)
  [ -n "$pids" ] && kill -9 $pids 2>/dev/null
  ip netns delete "$ISP_NS" 2>/dev/null
  rm -rf /run/korvix-vm-line /run/isp
  ISP_PID=
}

# The pppd of a session on the provider's side.
isp_pppd_pids() {
  local pid
  for pid in $(ip netns pids "$ISP_NS" 2>/dev/null); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = pppd ] && echo "$pid"
  done
}

# ---- the suite's pppd on the user's side ----

# The pppd processes of the suite's link (linkname korvix), zombies left out.
suite_pppd_pids() {
  local pid
  for pid in $(pgrep -x pppd); do
    tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q 'linkname korvix' || continue
    grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null && continue
    echo "$pid"
  done
}

# ---- the user's side, set up as the configuration tool sets it up ----

MODEM_VENDOR=0x1110
MODEM_PRODUCT=0x9041
MODEM_NAME="Sagem F@st 800 E4"
MODEM_UDI=/org/freedesktop/Hal/devices/usb_device_1110_9041_noserial

# configure_pppoe <login> <password> [<vendor> <product> <modem name> <udi>]: the PPP files,
# name servers and daemon settings for the database's PPPoE provider "DT" of "Deutschland", with
# the modem given (the Sagem F@st 800 E4 when none is).
configure_pppoe() {
  "$HELPER" configure "$KVM_SRC/configs/services.xml" Deutschland DT "$1" "$2" \
    "${3:-$MODEM_VENDOR}" "${4:-$MODEM_PRODUCT}" "${5:-$MODEM_NAME}" "${6:-$MODEM_UDI}" \
    > "$SC_DIR/configure.txt" 2>&1
}

# The bridge helper's stand-in where the daemon finds it (see tests/vm/br2684ctl.cpp).
install_bridge_standin() {
  install -m 755 "$VMBIN/br2684ctl_amd64" /opt/korvix/bin/br2684ctl_amd64
}

# Whatever the scenario left on the user's side: the daemon, the suite's pppd, the stand-in.
stop_user_side() {
  daemon_stop
  local pids
  pids=$(suite_pppd_pids)
  [ -n "$pids" ] && kill $pids 2>/dev/null
  pkill -x br2684ctl_amd64 2>/dev/null
  wait_until 5 sh -c '[ -z "$(pgrep -x pppd)" ] || ! ip link show ppp0'
  rm -f /opt/korvix/.daemon_ng.ini /var/run/ppp-korvix.pid /var/run/ppp0.pid /var/run/nas0.pid
}

# start_user_side: the signal watcher, then the daemon; both go when the scenario ends.
start_user_side() {
  on_end stop_user_side
  on_end watch_stop
  watch_start || return 1
  daemon_start
}

# connect_link <seconds>: establishConnection over the bus, then waits for connectionEstablished.
# CONNECT_SECONDS: from the call to the signal.
connect_link() {
  mark
  local asked
  asked=$(date +%s.%N)
  daemon_call establishConnection > /dev/null
  CONNECT_SECONDS=
  await_attempt "$1" || return 1
  CONNECT_SECONDS=$(awk -v a="$asked" -v b="$SIGNAL_AT" 'BEGIN { printf "%.1f", b - a }')
}

# await_attempt <seconds>: waits for the end of a connection attempt after the mark; true when
# it brought connectionEstablished (SIGNAL_AT its time). A failed attempt need not be waited out;
# the attempt's end (connectionState) and the link's coming up may be told in either order.
await_attempt() {
  wait_signal "connectionEstablished|connectionState [0-2]|invalidAccountData|connectionTimeout" \
    "$1" || return 1
  wait_signal connectionEstablished 5
}

# The address the provider gave the user's side, as the provider's pppd sees it.
isp_assigned_address() {
  ip -n "$ISP_NS" -o -4 addr show 2>/dev/null | awk '/ peer / { sub(/\/.*/, "", $6); print $6; exit }'
}

# The last value of a signal's argument after the mark: last_value <member> <argument number>.
last_value() {
  signals_since_mark | awk -v m="$1" -v n="$2" '$2 == m { v = $(n + 2) } END { print v }'
}

not_seen() { ! seen "$1"; }

# The connectionTime signals after the mark count up, second by second, at least twice.
connection_time_counts_up() {
  signals_since_mark | awk '$2 == "connectionTime" {
      t = $3 * 3600 + $4 * 60 + $5
      if (n && t <= last) exit 1
      last = t; n++
    } END { exit !(n >= 2) }'
}
no_suite_pppd() { [ -z "$(suite_pppd_pids)" ]; }
no_isp_pppd() { [ -z "$(isp_pppd_pids)" ]; }
# ppp0 has the address the provider assigned.
ip_from_isp() {
  local assigned
  assigned=$(isp_assigned_address)
  [ -n "$assigned" ] && ip -o -4 addr show ppp0 | grep -q "inet $assigned "
}

# bring_up <login> <password> [the provider's password for the login]: configuration, the
# provider's end, the daemon, and establishConnection over the bus. True when the link is up:
# ppp0 with the address the provider assigned.
bring_up() {
  check "configured from the provider database (DT, Deutschland)" configure_pppoe "$1" "$2" ||
    return 1
  install_bridge_standin
  isp_account "$1" "${3:-$2}"
  check "pppoe-server runs in the provider's namespace" isp_start || return 1
  line_up
  check "korvixd is on the system bus" start_user_side || return 1
  # With IPv6CP up first, pppd detaches (updetach) before IPCP and prints its "local IP address"
  # line to the system log only: the daemon must see the link up by ppp0's address.
  if connect_link 90; then
    pass_line "connectionEstablished ${CONNECT_SECONDS} s after establishConnection"
    figure "connect_seconds_$SC_NAME" "$CONNECT_SECONDS"
  else
    fail_line "connectionEstablished after establishConnection"
  fi
  check "the link is up with the provider's address" wait_until 10 ip_from_isp
}
