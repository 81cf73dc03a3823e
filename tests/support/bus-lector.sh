#!/bin/sh
# Runs a test program where a screen reader would listen: an X display
# (Xvfb), a session bus with the accessibility bus beside it, and Qt's bridge
# to that bus switched on as when a screen reader runs. The tests that read
# what reaches a screen reader run through it (tests/CMakeLists.txt).
lanzador=/usr/libexec/at-spi-bus-launcher
for p in xvfb-run dbus-run-session; do
  command -v "$p" >/dev/null || { echo "bus-lector.sh: $p is missing (scripts/install-deps)" >&2; exit 1; }
done
[ -x "$lanzador" ] || { echo "bus-lector.sh: $lanzador is missing (scripts/install-deps)" >&2; exit 1; }
exec xvfb-run -a dbus-run-session -- sh -c '
  lanzador=$1; shift
  "$lanzador" --launch-immediately &
  bus=$!
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  r=$?
  kill "$bus" 2>/dev/null
  exit $r' sh "$lanzador" "$@"
