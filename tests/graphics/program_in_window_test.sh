#!/usr/bin/env bash
# The program of every call in a real window under Xvfb: it draws the same
# screen as without a display, its getch waits until a key comes, and
# closing its window instead ends it at once with status 0.
#   program_in_window_test.sh PROGRAM CLOSE_WINDOW WORKDIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/../window/under_xvfb.sh"
  under_xvfb 100 1280x1024x24 xdotool -- "$0" "$@"
fi
shift
here="$(cd "$(dirname "$0")" && pwd)"
program=$1
close_window=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
. "$here/../window/frames.sh"

fail() {
  echo "FAIL: $*"
  echo "--- windows on $DISPLAY"; xwininfo -root -tree 2>&1 | head -20
  if [ -n "${pid:-}" ]; then
    if kill -0 "$pid" 2>/dev/null; then
      echo "--- the program still runs"
    else
      wait "$pid"
      echo "--- the program ended with $?"
    fi
  fi
  for f in *.out *.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

wait_for_line() {  # file, text, tenths of a second
  wait_until "$3" grep -q "$2" "$1" 2>/dev/null
}

visible_window() {
  xdotool search --onlyvisible --name '^ZORBEL$' 2>>xdotool.err | head -n 1 | grep .
}

the_window() {  # the program's window id, waiting up to 20 s for it
  wait_until 200 visible_window >/dev/null && visible_window
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
ZORBEL_GRAPHICS=headless "$program" memory.png >memory.out 2>memory.err ||
  fail "the program without a window ended with $?"

# A key ends getch; until then the program waits.
rm -f "$frame_log"
ZORBEL_FRAME_LOG="$frame_log" ZORBEL_GRAPHICS_PNG=at-close.png "$program" window.png >window.out 2>window.err &
pid=$!
wait_for_line window.out "^screen " 200 || fail "the program did not draw"
window=$(the_window) || fail "no window titled ZORBEL"
# Its screen shown, the program sleeps in getch until its input.
frame_after 0 200 || fail "the program presented no frame"
wait_until 100 waits_for_input || fail "the program did not wait for a key"
ended && fail "the program did not wait for a key"
grep -q "^key" window.out && fail "getch gave a key nobody pressed"
xdotool mousemove --window "$window" 20 20
xdotool key q
wait_for_line window.out "^key 113$" 100 || fail "the key q did not end getch"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
cmp -s memory.png window.png || fail "the window's screen differs from the one in memory"
cmp -s memory.png at-close.png || fail "ZORBEL_GRAPHICS_PNG's picture differs"
# Without a window the program printed "a key waits" and Esc as its key.
diff <(grep -v "^a key waits$\|^key " memory.out) <(grep -v "^a key waits$\|^key " window.out) ||
  fail "the program printed otherwise in the window"

# Closing the window while getch waits ends the program.
rm -f "$frame_log"
ZORBEL_FRAME_LOG="$frame_log" ZORBEL_GRAPHICS_PNG=closed.png "$program" >closed.out 2>closed.err &
pid=$!
wait_for_line closed.out "^screen " 200 || fail "the second run did not draw"
window=$(the_window) || fail "no window titled ZORBEL in the second run"
frame_after 0 200 && wait_until 100 waits_for_input || fail "the second run did not wait for a key"
"$close_window" "$window" || fail "cannot ask the window to close"
wait_until 100 ended || fail "closing the window did not end the program"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the closed program ended with status $status"
grep -q "^key" closed.out && fail "getch returned although the window was closed"
cmp -s memory.png closed.png || fail "the picture written at the exit differs"
echo "PASS: the window shows the same screen, a key ends getch, closing ends the program"
