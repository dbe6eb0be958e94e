#!/usr/bin/env bash
# The real window under Xvfb: its minimum size is the 640 x 480 screen (the
# window manager's size hints), and SIGTERM, SIGINT and SIGHUP end the editor
# at once by its own handler: with a line drawn it is saved as zsave1 first,
# with nothing at stake nothing is written.
#   window_trips_test.sh ZORBEL WORKDIR
# Exits 77 (skipped) when Xvfb, xdotool or xprop is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/under_xvfb.sh"
  under_xvfb 100 1280x1024x24 xdotool xprop -- "$0" "$@"
fi
shift
here="$(cd "$(dirname "$0")" && pwd)"
zorbel=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
frame_log="$work/editor.frames"
. "$here/frames.sh"
# Job control: a program started in the background keeps SIGINT (a script's
# background jobs would ignore it otherwise).
set -m

fail() {
  echo "FAIL: $*"
  echo "--- editor errors"; cat editor.err 2>/dev/null
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
  exit 1
}

# The editor started, its window up and its start-up screen waiting for input.
start_editor() {
  rm -f "$frame_log"
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ZORBEL_FRAME_LOG="$frame_log" "$zorbel" \
    </dev/null >editor.out 2>editor.err &
  pid=$!
  wait_until 200 the_window >/dev/null || fail "the editor did not open its window"
  window=$(the_window)
  frame_after 0 200 && wait_until 100 waits_for_input || fail "the start-up screen never settled"
  scale=$(($(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') / 640))
  [ "$scale" -ge 1 ] || fail "window scale $scale"
}

# Primitives -> Pointed Line from (100, 100) to (200, 200), typed in the prompt bar.
draw_a_line() {
  click_at "$window" "$scale" 320 400 || fail "the start-up screen did not end"
  click_at "$window" "$scale" 200 8 || fail "the Primitives menu did not open"
  click_at "$window" "$scale" 200 52 || fail "Pointed Line did not start"
  local number before k
  for number in 100 100 200 200; do
    for ((k = 0; k < ${#number}; ++k)); do
      before=$(frames)
      xdotool type "${number:k:1}"
      frame_after "$before" || fail "typing ${number:k:1} showed nothing"
    done
    before=$(frames)
    xdotool key Return
    done_after "$before" || fail "Enter after $number showed nothing"
  done
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

# Sends the signal, waits for the end; the exit status that signal gives.
end_by() {
  kill -s "$1" "$pid"
  wait_until 50 ended || fail "the editor still runs 5 s after SIG$1"
  wait "$pid"
  code=$?
  pid=
  expected=$((128 + $(kill -l "$1")))
  [ "$code" -eq "$expected" ] || fail "SIG$1 ended the editor with status $code, not $expected"
}

start_editor
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 640 by 480" <<<"$hints" || fail "size hints: $hints"
echo "PASS: the window's minimum size is 640 by 480"
end_by TERM
leftovers=$(ls | grep -v '^editor\.')
[ -z "$leftovers" ] || fail "SIGTERM with nothing at stake wrote: $leftovers"
[ -s editor.err ] && grep -q "ZORBEL" editor.err && fail "SIGTERM said: $(cat editor.err)"
echo "PASS: SIGTERM with nothing at stake ended the editor (status $code), nothing written"

# Without the editor's handler each signal would end it with the same status,
# but nothing would be saved.
for signal in TERM INT HUP; do
  rm -f zsave1.zbl zsave1.grd
  start_editor
  draw_a_line
  end_by "$signal"
  [ -f zsave1.zbl ] && [ -f zsave1.grd ] || fail "SIG$signal with a line drawn saved no zsave1 pair: $(ls)"
  [ "$(wc -l <zsave1.zbl)" -eq 10 ] || fail "zsave1.zbl after SIG$signal: $(cat zsave1.zbl)"
  grep -q "zsave1.zbl" editor.err || fail "SIG$signal did not say where the line went: $(cat editor.err)"
  echo "PASS: SIG$signal with a line drawn saved it as zsave1 and ended the editor (status $code)"
done
