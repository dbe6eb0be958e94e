#!/usr/bin/env bash
# Measures what the window host costs while the probe waits 5 s for a click
# under Xvfb: CPU as a percentage of one core (goal: under 2 %), resident
# memory (goal: under 40 MB) and threads (goal: at most 4). The same figures
# with SDL's OpenGL renderer forced (SDL_RENDER_DRIVER=opengl, the renderer
# SDL picks by itself) are printed beside them as the baseline.
#   bench/host_idle_cpu.sh [PROBE]     (default: build/release/tests/window_probe)
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  cd "$(dirname "$0")/.."
  probe="$(realpath "${1:-build/release/tests/window_probe}")"
  [ -x "$probe" ] || { echo "no probe at $probe (build the window_probe target)" >&2; exit 2; }
  for tool in xvfb-run Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$probe"
fi

probe=$2
seconds=5
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

measure() {  # label, then the environment to run the probe in
  local label=$1
  shift
  rm -f probe.out probe.err
  env "$@" "$probe" shot.png >probe.out 2>probe.err &
  pid=$!
  for _ in $(seq 200); do
    grep -q ready probe.out && break
    sleep 0.1
  done
  grep -q ready probe.out || { echo "the probe did not start" >&2; cat probe.err >&2; exit 1; }
  window=$(xdotool search --sync --onlyvisible --name '^ZORBEL$' | head -n 1)
  # The pointer rests over the window, as a user's would.
  xdotool mousemove --window "$window" 100 100
  sleep 0.5

  ticks() {  # user + system time of the probe, in clock ticks
    awk '{print $14 + $15}' "/proc/$pid/stat"
  }
  local hz before after start_ns end_ns rss threads
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  start_ns=$(date +%s%N)
  sleep "$seconds"
  after=$(ticks)
  end_ns=$(date +%s%N)
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")

  xdotool click 1
  sleep 0.2
  xdotool key a
  wait "$pid" || true

  awk -v label="$label" -v t=$((after - before)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
    -v rss="$rss" -v threads="$threads" \
    'BEGIN { printf "%-28s idle CPU %5.2f %% of one core over %.1f s, resident %6.1f MB, %3d threads\n",
             label, 100 * t / hz / (ns / 1e9), ns / 1e9, rss / 1024, threads }'
}

measure "window host:" -u SDL_RENDER_DRIVER
measure "baseline, OpenGL renderer:" SDL_RENDER_DRIVER=opengl
