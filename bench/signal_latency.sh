#!/usr/bin/env bash
# How soon SIGTERM ends the window editor, under Xvfb, in each state it waits
# in: the title screen, the menus waiting for a click, a menu open, the text
# entry of Save as.., and a message box in its three seconds (goal: <= 100 ms
# from the kill to the end of the process), beside an empty window (same
# size and renderer, blocked in SDL_WaitEvent, ended by SDL's own handler)
# measured the same way.
#   bench/signal_latency.sh [ROUNDS]            (default 3; build/release's programs)
#   bench/signal_latency.sh --test ZORBEL EMPTY_WINDOW
#       one round for ctest: fails only far beyond the goal (a state in which
#       the signal waits for a wait's end: over 1000 ms, where a message box
#       waits out its three seconds) or when the signal does not end the
#       editor; 77 when Xvfb or xdotool is missing.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  shift
  mode=$1 rounds=$2 zorbel=$3 empty=$4
else
  if [ "${1:-}" = "--test" ]; then
    mode=test rounds=1 zorbel=$(realpath "$2") empty=$(realpath "$3")
  else
    cd "$(dirname "$0")/.."
    mode=bench rounds=${1:-3}
    zorbel=$(realpath build/release/src/shell/zorbel)
    empty=$(realpath build/release/tests/window_empty_window)
  fi
  for tool in xvfb-run Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
  done
  for program in "$zorbel" "$empty"; do
    [ -x "$program" ] || { echo "no program at $program (scripts/build.sh release)" >&2; exit 2; }
  done
  exec timeout $((60 + rounds * 60)) xvfb-run -a -n $((300 + $$ % 600)) \
    -s "-screen 0 1280x1024x24" bash "$0" --inside "$mode" "$rounds" "$zorbel" "$empty"
fi

work="$(mktemp -d)"
pid=
finish() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
cd "$work"

fail() {
  echo "FAIL: $*"
  echo "--- figures so far"; cat figures 2>/dev/null || true
  echo "--- editor errors"; cat editor.err 2>/dev/null || true
  exit 1
}

visible_window() {  # name, tenths of a second to wait
  for _ in $(seq "$2"); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

frames() { wc -l <frames.log 2>/dev/null || echo 0; }

# Waits (at most 5 s) for a frame after the `frames` count given, then lets
# the editor settle into its wait.
frame_after() {
  for _ in $(seq 250); do
    [ "$(frames)" -gt "$1" ] && { sleep 0.3; return 0; }
    sleep 0.02
  done
  return 1
}

click() {  # screen pixel x, y
  local before
  before=$(frames)
  xdotool mousemove --window "$window" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
  sleep 0.1
  xdotool click 1
  frame_after "$before" || fail "no frame after the click at $1 $2"
}

keys() {  # text typed and Enter
  local before
  before=$(frames)
  xdotool type --delay 20 "$1"
  xdotool key Return
  frame_after "$before" || fail "no frame after typing $1"
}

# Milliseconds from the signal to the end of process $pid, which must be the
# signal's (the empty window quits on SDL's own handler, status 0); appends
# "LABEL MS" to figures.
end_by_signal() {  # label
  local t0 t1 code
  t0=$(date +%s%N)
  kill -TERM "$pid"
  code=0
  wait "$pid" || code=$?
  t1=$(date +%s%N)
  pid=
  echo "$1 $(((t1 - t0) / 1000000))" >>figures
  [ "$code" -eq $((128 + 15)) ] || [ "$1" = empty-window ] ||
    fail "$1: the editor ended with status $code after SIGTERM"
}

start_editor() {
  rm -f frames.log
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ZORBEL_FRAME_LOG="$work/frames.log" "$zorbel" \
    </dev/null >editor.out 2>editor.err &
  pid=$!
  window=$(visible_window ZORBEL 200) || fail "the editor did not open its window"
  width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  scale=$((width / 640))
  [ "$scale" -ge 1 ] || fail "window width $width"
  frame_after 0 || fail "the editor showed no frame"
}

: >figures
for round in $(seq "$rounds"); do
  "$empty" >empty.out 2>empty.err &
  pid=$!
  visible_window EMPTY 200 >/dev/null || fail "the empty window did not open"
  sleep 0.3
  end_by_signal "empty-window"

  start_editor
  end_by_signal "title-screen"

  start_editor
  click 320 400  # leave the title screen
  end_by_signal "menus-waiting"

  start_editor
  click 320 400
  click 100 8  # Project
  end_by_signal "menu-open"

  start_editor
  click 320 400
  click 100 8
  click 100 67  # Save as..
  end_by_signal "text-entry"

  start_editor
  click 320 400
  click 100 8
  click 100 67
  keys toolongname  # "Max 8 Carachters", after its half-second tone, for three seconds
  sleep 0.8
  end_by_signal "message-box"
done

awk '{ v[$1] = v[$1] " " $2 } END {
  for (state in v) {
    n = split(v[state], t, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (t[j] < t[i]) { s = t[i]; t[i] = t[j]; t[j] = s }
    printf "%-14s median %5d ms, worst %5d ms over %d rounds%s\n", state ":", t[int((n + 1) / 2)],
           t[n], n, state == "empty-window" ? "  (baseline)" : "  (goal <= 100 ms)"
  }
}' figures | sort | tee summary

if [ "$mode" = test ]; then
  slow=$(awk '$1 != "empty-window:" && $3 + 0 > 1000 { print }' summary)
  [ -z "$slow" ] || fail "a signal waits for the end of a wait: $slow"
  echo "PASS: SIGTERM ends the editor at once in every state"
fi
