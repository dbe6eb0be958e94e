#!/usr/bin/env bash
# Dos-Shell with the real window under Xvfb: the window goes away while the
# user's interpreter runs and comes back after it, and the editor goes on.
#   dos_shell_test.sh ZORBEL WORKDIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/under_xvfb.sh"
  under_xvfb 90 1280x1024x24 xdotool -- "$0" "$@"
fi
shift
here="$(cd "$(dirname "$0")" && pwd)"
zorbel=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
. "$here/frames.sh"

fail() {
  echo "FAIL: $*"
  echo "--- editor output"; cat editor.out
  echo "--- editor errors"; cat editor.err
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# The interpreter notes whether the editor's window is still up while it runs.
cat >interpreter.sh <<'SCRIPT'
#!/bin/sh
if xdotool search --onlyvisible --name '^ZORBEL$' >/dev/null 2>&1; then
  echo "window shown" >interpreter.record
else
  echo "no window" >interpreter.record
fi
SCRIPT
chmod +x interpreter.sh

visible_window() {  # tenths of a second to wait
  wait_until "$1" the_window >/dev/null && the_window
}

# Screen pixel (X, Y) clicked in the window's scale, once the pointer is drawn
# there; then the frame of what the click did.
click() {
  click_at "$window" "$scale" "$1" "$2" || fail "clicking ($1, $2) changed nothing on the screen"
}

# Pixel (X, Y) clicked where the click takes the window away (no frame to wait for).
click_away() {
  pointer_to "$window" "$scale" "$1" "$2" || fail "the pointer's move to ($1, $2) never reached the screen"
  xdotool click 1
}

interpreter_ran() { [ -f interpreter.record ]; }
editor_ended() { ! kill -0 "$pid" 2>/dev/null; }

# LeakSanitizer's end-of-run scan crashes beside the threads the display libraries
# start; the unit tests cover our own leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SHELL="$work/interpreter.sh" \
  ZORBEL_FRAME_LOG="$frame_log" "$zorbel" \
  </dev/null >editor.out 2>editor.err &
pid=$!

window=$(visible_window 200) || fail "the editor did not open its window"
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
scale=$((width / 640))
[ "$scale" -ge 1 ] || fail "window width $width"

frame_after 0 200 && wait_until 100 waits_for_input || fail "the start-up screen never settled"
click 320 400  # leave the start-up screen
click 100 8    # Project
click_away 100 97   # Dos-Shell
wait_until 100 interpreter_ran || fail "the interpreter did not run"
grep -q "no window" interpreter.record || fail "the window stayed up while the interpreter ran"
grep -q "Write EXIT to return to ZORBEL" editor.out || fail "no sentence on the terminal"

window=$(visible_window 100) || fail "the window did not come back"
kill -0 "$pid" 2>/dev/null || fail "the editor ended"
scale=$(($(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') / 640))
# The frames go on in the same log: the editor drawn again in its new window
# and waiting for input before anything is clicked there.
wait_until 100 waits_for_input || fail "the editor did not settle in its new window"

click 100 8    # Project
click_away 100 142  # Quit: nothing drawn, so no question
wait_until 100 editor_ended || fail "Quit after the shell did not end the editor"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the editor ended with status $status"
echo "PASS: window closed for the interpreter and back after it, scale $scale"
