# SPDX-License-Identifier: GPL-2.0-or-later
# Hot-plug, modem restarts and the driver build with the real kernel: a USB device made with
# configfs on dummy_hcd that carries a supported modem's ids, systemd-udevd and korvix-hald's
# udev back end, the modem drivers' real modules, and a module built from source against this
# kernel's headers. Sourced by tests/vm/guest/stage2.

LOGIN=carol@dt.example
PASSWORD=plug-and-play

SPEEDTOUCH_VENDOR=0x06b9
SPEEDTOUCH_PRODUCT=0x4061
SPEEDTOUCH_NAME="Thomson Speedtouch 330"
GADGET=/sys/kernel/config/usb_gadget/korvix
GADGET_SERIAL=KVM0001
SPEEDTOUCH_UDI=/org/freedesktop/Hal/devices/usb_device_06b9_4061_$GADGET_SERIAL
ZTE_VENDOR=0x0483
ZTE_PRODUCT=0x0138
ZTE_NAME="ZTE ZXDSL 852"

# ---- udev, korvix-hald and the USB device ----

HALD_PID=
udev_start() {
  pgrep -x systemd-udevd > /dev/null && return 0
  /lib/systemd/systemd-udevd --daemon || return 1
  udevadm settle -t 10
}

hald_start() {
  udev_start || return 1
  /opt/korvix/bin/korvix-hald > "$SC_DIR/korvix-hald.out" 2>&1 &
  HALD_PID=$!
  on_end hald_stop
  wait_until 15 on_bus org.freedesktop.Hal
}
hald_stop() {
  [ -n "$HALD_PID" ] && kill "$HALD_PID" 2>/dev/null
  HALD_PID=
}
hal_lacks() { ! hal_has "$1"; }
hal_has() {
  dbus-send --system --print-reply --dest=org.freedesktop.Hal /org/freedesktop/Hal/Manager \
    org.freedesktop.Hal.Manager.GetAllDevices 2>/dev/null | grep -qF "\"$1\""
}

# A USB device with the SpeedTouch 330's ids on the dummy host controller; the gadget side offers
# a serial function only, so the kernel's own speedtch driver binds and fails for lack of
# firmware, as it does with a real modem without its firmware.
gadget_make() {
  modprobe dummy_hcd && modprobe libcomposite || return 1
  [ -d "$GADGET" ] && return 0
  mkdir "$GADGET" || return 1
  echo "$SPEEDTOUCH_VENDOR" > "$GADGET/idVendor"
  echo "$SPEEDTOUCH_PRODUCT" > "$GADGET/idProduct"
  mkdir "$GADGET/strings/0x409"
  echo "$GADGET_SERIAL" > "$GADGET/strings/0x409/serialnumber"
  echo "Korvix test machine" > "$GADGET/strings/0x409/manufacturer"
  echo "USB device with a SpeedTouch 330's ids" > "$GADGET/strings/0x409/product"
  mkdir "$GADGET/configs/c.1" "$GADGET/functions/acm.usb0" || return 1
  ln -s "$GADGET/functions/acm.usb0" "$GADGET/configs/c.1/"
}
gadget_plug() { ls /sys/class/udc | head -n 1 > "$GADGET/UDC"; }
gadget_unplug() { [ -d "$GADGET" ] && echo "" > "$GADGET/UDC" 2>/dev/null; return 0; }

# ---- 4. hot-plug ----

hotplug() {
  check "configured with a SpeedTouch 330" configure_pppoe "$LOGIN" "$PASSWORD" \
    "$SPEEDTOUCH_VENDOR" "$SPEEDTOUCH_PRODUCT" "$SPEEDTOUCH_NAME" "$SPEEDTOUCH_UDI"
  install_bridge_standin
  isp_account "$LOGIN" "$PASSWORD"
  check "pppoe-server runs in the provider's namespace" isp_start || return
  check "a USB device with the SpeedTouch's ids can be made (configfs, dummy_hcd)" gadget_make ||
    return
  on_end gadget_unplug
  check "systemd-udevd and korvix-hald (udev back end) run" hald_start || return
  check "korvixd is on the system bus" start_user_side || return
  daemon_call setConnectAtModemPlug boolean:true > /dev/null
  expect "getConnectAtModemPlug" "$(daemon_call getConnectAtModemPlug)" true
  expect "getIsModemPlugged before the plug" "$(daemon_call getIsModemPlugged)" false

  mark
  local plugged
  plugged=$(date +%s.%N)
  gadget_plug
  check "korvix-hald announces the device ($SPEEDTOUCH_UDI)" wait_until 20 hal_has "$SPEEDTOUCH_UDI"
  # The kernel's own driver takes the device and stops for lack of firmware.
  wait_until 10 sh -c 'dmesg | grep -q "speedtch "'
  note "kernel: $(dmesg | grep -E 'speedtch|usb [0-9]-[0-9]: New USB device found' | tail -n 3 | cut -c16- | tr '\n' '|')"
  # No ADSL line: that the line came up is what the modem's driver would write into the kernel
  # log, and the daemon reads it there; the test writes it in the driver's words.
  echo "<6>ATM dev 0: ADSL line is up (8128 kb/s down | 832 kb/s up)" > /dev/kmsg
  check "modemPlugged \"$SPEEDTOUCH_NAME\"" wait_signal "modemPlugged $SPEEDTOUCH_NAME" 30
  note "modemPlugged $(awk -v a="$plugged" -v b="$SIGNAL_AT" 'BEGIN { printf "%.1f", b - a }') s after the plug"
  expect "getIsModemPlugged" "$(daemon_call getIsModemPlugged)" true
  check "it connects on the plug (establishingConnection)" wait_signal establishingConnection 15
  check "connectionEstablished" await_attempt 90
  check "the link is up with the provider's address" wait_until 30 ip_from_isp

  mark
  gadget_unplug
  check "modemUnplugged when the device goes" wait_signal modemUnplugged 20
  check "connectionTerminated" wait_signal connectionTerminated 10
  check "no pppd of the link left" wait_until 10 no_suite_pppd
  check "ppp0 is gone" wait_until 5 sh -c '! ip link show ppp0'
  check "korvix-hald no longer lists the device" wait_until 10 hal_lacks "$SPEEDTOUCH_UDI"
  expect "getIsModemPlugged after the unplug" "$(daemon_call getIsModemPlugged)" false
}
run_scenario hotplug "a SpeedTouch 330's USB ids come and go; the daemon follows" hotplug

# ---- 5. restarting the modem's driver ----

kernel_mark() {
  KMARK="korvix-vm mark $RANDOM$RANDOM"
  echo "<6>$KMARK" > /dev/kmsg
}
kernel_since_mark() { dmesg | sed -n "/$KMARK/,\$p"; }

# restart_modem: restartModem over the bus, until restartModemFinished.
restart_modem() {
  mark
  daemon_call restartModem > /dev/null
  wait_signal restartModemStarted 10 && wait_signal restartModemFinished 60
}

# restart_said <rmmod|modprobe> <module> <pattern>: the daemon's log line about that step of a
# restart matches the extended pattern.
restart_said() {
  grep -F "RestartModem::run(): $1 $2: " /opt/korvix/daemon.log | tail -n 1 | grep -qE "$3"
}

restart_modules() {
  check "configured with a SpeedTouch 330" configure_pppoe "$LOGIN" "$PASSWORD" \
    "$SPEEDTOUCH_VENDOR" "$SPEEDTOUCH_PRODUCT" "$SPEEDTOUCH_NAME" "$SPEEDTOUCH_UDI"
  check "speedtch loads" modprobe speedtch
  check "korvixd is on the system bus" start_user_side || return
  kernel_mark
  check "restartModem: restartModemStarted, restartModemFinished" restart_modem
  check "the kernel unloaded speedtch" sh -c \
    "dmesg | sed -n '/$KMARK/,\$p' | grep -q 'deregistering interface driver speedtch'"
  check "... and loaded it again" sh -c \
    "dmesg | sed -n '/$KMARK/,\$p' | grep -q 'registered new interface driver speedtch'"
  check "speedtch is loaded (/sys/module/speedtch)" test -d /sys/module/speedtch
  check "the daemon's log: rmmod speedtch: success" restart_said rmmod speedtch "success"
  check "the daemon's log: modprobe speedtch: success" restart_said modprobe speedtch "success"
  note "kernel: $(kernel_since_mark | grep speedtch | cut -c16- | tr '\n' '|')"

  # A modem whose driver this kernel does not have: the unicorn modems' unicorn_usb_eth.
  daemon_stop
  check "configured with a ZTE ZXDSL 852 (driver unicorn_usb_eth, not in this kernel)" \
    configure_pppoe "$LOGIN" "$PASSWORD" "$ZTE_VENDOR" "$ZTE_PRODUCT" "$ZTE_NAME" \
    /org/freedesktop/Hal/devices/usb_device_0483_0138_noserial
  check "korvixd started again" daemon_start || return
  # Its start-up check finds the driver missing and tries to build it from the shipped archive,
  # which holds no sources here.
  wait_signal "compilationFinished (true|false)" 120
  check "restartModem ends" restart_modem
  check "no such module is loaded" test ! -d /sys/module/unicorn_usb_eth
  note "the daemon's log: $(grep -F 'RestartModem::run()' /opt/korvix/daemon.log | cut -c21- | tr '\n' '|')"
  check "the daemon's log says the driver could not be loaded (modprobe: not found)" \
    restart_said modprobe unicorn_usb_eth "failed .*not found"
}
run_scenario restart "restartModem unloads and loads the driver; a missing driver" restart_modules

# ---- 6. building the driver against this kernel ----

# The unicorn driver's archive as a packager fills it (drivers/unicorn-neo), here from the test
# fixture's module source; with an argument, a source that does not compile.
pack_fixture_driver() {
  local work=/tmp/fixture-driver
  rm -rf "$work"
  mkdir -p "$work"
  cp -r "$KVM_SRC/tests/fixtures/kernel-driver" "$work/unicorn-neo"
  [ -n "${1:-}" ] && echo '#error build failure on request of the test machine' \
    >> "$work/unicorn-neo/unicorn_usb_eth.c"
  tar -cf /opt/korvix/drivers/unicorn-neo.tar -C "$work" unicorn-neo
}

# The same source built by the runner on the host, against the same headers (the host's root is
# this machine's), installed where the driver's modules_install puts it.
install_host_build() {
  local release built
  release=$(uname -r)
  built=$KVM_BUILD/tests/vm/kmod-$release
  [ -f "$built/index/lib/modules/$release/modules.dep.bin" ] || return 1
  mkdir -p "/lib/modules/$release/extra"
  cp "$built/unicorn_usb_eth.ko" "/lib/modules/$release/extra/" &&
    cp "$built/index/lib/modules/$release"/modules.* "/lib/modules/$release/"
}

driver_build() {
  local release
  release=$(uname -r)
  if [ ! -f "/lib/modules/$release/build/Makefile" ]; then
    skip_scenario "no headers for $release (Debian package linux-headers-$release)"
    return
  fi
  check "configured with a ZTE ZXDSL 852 (driver unicorn_usb_eth)" \
    configure_pppoe "$LOGIN" "$PASSWORD" "$ZTE_VENDOR" "$ZTE_PRODUCT" "$ZTE_NAME" \
    /org/freedesktop/Hal/devices/usb_device_0483_0138_noserial
  check "the driver archive holds the fixture's module source" pack_fixture_driver
  local log=/opt/korvix/logs/unicorn-neo_compiler.log
  rm -f "$log"
  local started
  started=$(date +%s.%N)
  check "korvixd is on the system bus" start_user_side || return
  check "compilingDriver at start: unicorn_usb_eth does not load" wait_signal compilingDriver 30
  check "compilationFinished" wait_signal "compilationFinished (true|false)" 300 || return
  local took
  took=$(awk -v a="$started" -v b="$SIGNAL_AT" 'BEGIN { printf "%.1f", b - a }')
  check "the build ran make against this kernel's headers" \
    grep -q "make -C /lib/modules/$release/build M=/tmp/unicorn-neo" "$log"
  local in_time=yes
  if seen "compilationFinished true"; then
    pass_line "compilationFinished true, $took s after the start"
    figure driver_build_seconds "$took"
    check "the build log holds make's own lines" grep -q "LD \[M\].*unicorn_usb_eth.ko" "$log"
  elif grep -q "Process exited with status: 124" "$log"; then
    # A step still running at the compiler's limit (30 s) counts as failed. This emulated
    # machine runs a compiler many times slower than a real one: a kernel module build alone
    # takes one to two minutes here. The rest is checked with the runner's build of the source.
    in_time=
    note "a make step ran past the compiler's 30 s limit here (status 124, compilationFinished false after $took s): this machine is too slow for it"
    echo "SKIP driver-build-in-time a module build takes longer than the compiler's 30 s limit on this emulated machine" >> "$KVM_RESULTS"
    check "the same source, built on the host against these headers, installed" install_host_build
  else
    fail_line "compilationFinished false: $(grep -m 1 -E 'error|Error' "$log")"
    return
  fi
  expect "the module was built for this kernel" \
    "$(modinfo -F vermagic unicorn_usb_eth 2>/dev/null | cut -d' ' -f1)" "$release"
  kernel_mark
  check "restartModem loads it" restart_modem
  check "unicorn_usb_eth is loaded (/sys/module/unicorn_usb_eth)" test -d /sys/module/unicorn_usb_eth
  check "... and said so in the kernel log" sh -c \
    "dmesg | sed -n '/$KMARK/,\$p' | grep -q 'test machine fixture loaded'"

  # In use: while its device is open the kernel refuses to remove it.
  sleep 600 < /dev/korvix-fixture &
  local holder=$!
  check "restartModem ends while the driver is in use" restart_modem
  check "the driver is still loaded" test -d /sys/module/unicorn_usb_eth
  note "the daemon's log: $(grep -F 'RestartModem::run(): rmmod' /opt/korvix/daemon.log | tail -n 1 | cut -c21-)"
  check "the daemon's log says the driver is in use (rmmod refused)" \
    restart_said rmmod unicorn_usb_eth "failed .*in use"
  kill "$holder"
  wait "$holder" 2> /dev/null

  # Failed builds: without the kernel's headers (make stops at once), and, where the machine is
  # fast enough for the compiler's limit, a source that does not compile.
  daemon_stop
  rmmod unicorn_usb_eth
  # Gone as after a kernel update: the index still names it, the file is not there.
  rm -f "/lib/modules/$release/extra/unicorn_usb_eth.ko" "/lib/modules/$release/updates/unicorn_usb_eth.ko"
  local headers
  headers=$(readlink "/lib/modules/$release/build")
  rm "/lib/modules/$release/build"
  rm -f "$log"
  mark
  check "korvixd started without the kernel's headers" daemon_start || return
  check "compilationFinished false" wait_signal "compilationFinished false" 120
  check "the build log holds make's own words" \
    grep -qE "make(\[[0-9]+\])?: \*\*\* /lib/modules/$release/build: No such file or directory" "$log"
  expect "getIsCompiling after the build" "$(daemon_call getIsCompiling)" false
  ln -s "$headers" "/lib/modules/$release/build"
  [ -n "$in_time" ] || return 0

  daemon_stop
  check "an archive whose source does not compile" pack_fixture_driver broken
  rm -f "$log"
  mark
  check "korvixd started again" daemon_start || return
  check "compilationFinished false" wait_signal "compilationFinished false" 300
  check "the build log holds the compiler's error" \
    grep -q "error: #error build failure on request" "$log"
  check "... and make's" grep -qE "make(\[[0-9]+\])?: \*\*\*" "$log"
}
run_scenario driver-build "the driver is built from source against this kernel and loaded" \
  driver_build
