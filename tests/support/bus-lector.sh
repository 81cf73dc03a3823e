#!/bin/sh
# Runs a test program where a screen reader would listen: an X display
# (Xvfb), a session bus with the accessibility bus beside it, and Qt's bridge
# to that bus switched on as when a screen reader runs. The tests that read
# what reaches a screen reader run through it (tests/CMakeLists.txt).
#
# The display is one Xvfb picks for itself (-displayfd), and the program
# starts once Xvfb says it listens: several of these may start at once
# (ctest -j, another test run beside) on a busy machine. Xvfb does not
# reset when its last client goes (-noreset): the accessibility bus's
# launcher connects and leaves as it starts, and a reset then would turn
# the test program away.
lanzador=/usr/libexec/at-spi-bus-launcher
for p in Xvfb dbus-run-session; do
  command -v "$p" >/dev/null || { echo "bus-lector.sh: $p is missing (scripts/install-deps)" >&2; exit 1; }
done
[ -x "$lanzador" ] || { echo "bus-lector.sh: $lanzador is missing (scripts/install-deps)" >&2; exit 1; }
dir=$(mktemp -d) || exit 1
xvfb=
terminar() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap terminar EXIT
trap 'exit 1' INT TERM
mkfifo "$dir/pantalla" || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/pantalla" 2>"$dir/xvfb.log" &
xvfb=$!
# Xvfb writes its display's number once it takes connections; if it ends
# first, the read meets the end of the pipe.
numero=
read -r numero <"$dir/pantalla"
if [ -z "$numero" ]; then
  echo "bus-lector.sh: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$numero
export DISPLAY
dbus-run-session -- sh -c '
  lanzador=$1; shift
  "$lanzador" --launch-immediately &
  bus=$!
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  r=$?
  kill "$bus" 2>/dev/null
  exit $r' sh "$lanzador" "$@"
