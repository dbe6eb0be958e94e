#!/usr/bin/env bash
# What the window host costs while the editor waits, under Xvfb, beside an
# empty window (same size and renderer, blocked in SDL_WaitEvent) measured
# over the same seconds: CPU as a percentage of one core over 10 s of the
# title screen and 10 s of the menus waiting for a click (goal: <= 0.3 %),
# and the time from a pointer move to the next presented frame (goal:
# <= 17 ms; from just before xdotool is started, so its start-up counts too).
#   bench/host_idle_cpu.sh [ROUNDS]            (default 3; build/release's programs)
#   bench/host_idle_cpu.sh --test ZORBEL EMPTY_WINDOW
#       one round for ctest: fails only far beyond the goals (a busy loop:
#       over 10 % of a core, or a median latency over 100 ms); 77 when Xvfb
#       or xdotool is missing.
set -euo pipefail

seconds=10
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
  exec timeout $((60 + rounds * 45)) xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$0" --inside "$mode" "$rounds" "$zorbel" "$empty"
fi

work="$(mktemp -d)"
editor_pid= empty_pid=
finish() {
  for pid in $editor_pid $empty_pid; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
cd "$work"

fail() {
  echo "FAIL: $*"
  echo "--- editor errors"; cat editor.err 2>/dev/null || true
  exit 1
}

cpu_ns() {  # time on a CPU of every thread of process $1, in nanoseconds
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

visible_window() {  # name, tenths of a second to wait
  for _ in $(seq "$2"); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Percent of one core each process took over the same $seconds.
measure_both() {  # label
  local e0 z0 e1 z1 t0 t1
  e0=$(cpu_ns "$empty_pid") z0=$(cpu_ns "$editor_pid") t0=$(date +%s%N)
  sleep "$seconds"
  e1=$(cpu_ns "$empty_pid") z1=$(cpu_ns "$editor_pid") t1=$(date +%s%N)
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended"
  awk -v l="$1" -v z=$((z1 - z0)) -v e=$((e1 - e0)) -v t=$((t1 - t0)) 'BEGIN {
    printf "%-26s editor %6.3f %% of a core, empty window %6.3f %% (over %.1f s)\n",
           l, 100 * z / t, 100 * e / t, t / 1e9 }' | tee -a figures
}

# Moves the pointer within the menus' empty area and takes, for each move, the
# first presented frame after it from the editor's frame log.
measure_latency() {
  : >moves
  for k in $(seq 20); do
    local x=$((400 + 30 * (k % 2))) y=$((300 + 10 * (k % 3)))
    date +%s%6N >>moves
    xdotool mousemove --window "$window" $((x * scale)) $((y * scale))
    sleep 0.15
  done
  sleep 0.2
  awk 'NR == FNR { frames[n++] = $1; next }
       { for (i = 0; i < n; ++i) if (frames[i] > $1) { print (frames[i] - $1) / 1000; next } }' \
    frames.log moves | sort -n >latencies
  [ -s latencies ] || fail "no frame followed the pointer moves"
  awk '{ v[NR] = $1 } END {
    printf "%-26s median %5.1f ms, worst %5.1f ms over %d moves\n",
           "pointer move to frame:", v[int((NR + 1) / 2)], v[NR], NR }' latencies | tee -a figures
}

: >figures
for round in $(seq "$rounds"); do
  rm -f frames.log editor.err
  # The empty window first, so that the editor's opens over it.
  "$empty" >empty.out 2>empty.err &
  empty_pid=$!
  visible_window EMPTY 200 >/dev/null || fail "the empty window did not open"
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" ZORBEL_FRAME_LOG="$work/frames.log" "$zorbel" \
    </dev/null >editor.out 2>editor.err &
  editor_pid=$!
  window=$(visible_window ZORBEL 200) || fail "the editor did not open its window"
  xdotool windowraise "$window"
  width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  scale=$((width / 640))
  [ "$scale" -ge 1 ] || fail "window width $width"
  # The pointer rests over the editor's window, as a user's would.
  xdotool mousemove --window "$window" $((200 * scale)) $((200 * scale))
  sleep 1
  echo "round $round:" | tee -a figures
  measure_both "  title screen:"
  xdotool mousemove --window "$window" $((320 * scale)) $((400 * scale))
  sleep 0.2
  xdotool click 1
  sleep 1
  measure_both "  menus, waiting:"
  measure_latency
  kill "$editor_pid" "$empty_pid" 2>/dev/null || true
  wait "$editor_pid" "$empty_pid" 2>/dev/null || true
  editor_pid= empty_pid=
done

if [ "$mode" = test ]; then
  busy=$(awk '/% of a core/ && $4 + 0 > 10 { print }' figures)
  [ -z "$busy" ] || fail "the waiting editor keeps a core busy: $busy"
  slow=$(awk '/median/ && $6 + 0 > 100 { print }' figures)
  [ -z "$slow" ] || fail "a pointer move takes long to reach the screen: $slow"
  echo "PASS: the waiting editor is idle and follows the pointer"
fi
