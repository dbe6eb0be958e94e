#!/usr/bin/env bash
# The real window under Xvfb: the probe waits for a click, draws a circle where
# it was clicked and saves the screen after a key; xdotool plays the user.
#   window_test.sh PROBE CHECKER WORKDIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/under_xvfb.sh"
  under_xvfb 90 1280x1024x24 xdotool -- "$0" "$@"
fi
shift
here="$(cd "$(dirname "$0")" && pwd)"
probe=$1
checker=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
. "$here/frames.sh"

fail() {
  echo "FAIL: $*"
  echo "--- probe output"; cat probe.out
  echo "--- probe errors"; cat probe.err
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

wait_for_line() {  # text, tenths of a second
  wait_until "$2" grep -q "$1" probe.out
}

# LeakSanitizer's end-of-run scan crashes beside the threads the display libraries
# start; the unit tests cover our own leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ZORBEL_FRAME_LOG="$frame_log" "$probe" shot.png >probe.out 2>probe.err &
pid=$!

wait_for_line ready 200 || fail "the probe did not open its window"
window=$(xdotool search --sync --onlyvisible --name '^ZORBEL$' | head -n 1)
[ -n "$window" ] || fail "no window titled ZORBEL"
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
scale=$((width / 640))
[ "$scale" -ge 1 ] || fail "window width $width"

# Screen pixel (150, 100): the middle of its square in the window.
x=150
y=100
pointer_to "$window" "$scale" "$x" "$y" || fail "the pointer's move never reached the screen"
xdotool click 1
wait_for_line clicked 100 || fail "the click was not seen"
grep -q "clicked $x $y" probe.out || fail "the click landed elsewhere"
xdotool key a
wait_for_line saved 100 || fail "the key was not seen"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
"$checker" shot.png "$x" "$y" || fail "the circle is not where the click was"
echo "PASS: circle at ($x, $y), window scale $scale"
