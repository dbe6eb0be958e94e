#!/usr/bin/env bash
# The display goes away while the probe waits for a click: the probe must end
# (Xlib ends the process) instead of hanging in its exit-time teardown.
#   display_lost_test.sh PROBE WORKDIR
# Exits 77 (skipped) when Xvfb is missing.
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
probe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

# Xvfb picks a free display and writes its number on the descriptor.
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >xvfb.out 2>&1 &
server=$!
display=
for _ in $(seq 100); do
  read -r -t 0.1 display <&3 && break
done
exec 3>&-
if [ -z "$display" ]; then
  kill "$server" 2>/dev/null
  echo "FAIL: Xvfb gave no display"
  exit 1
fi

ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" DISPLAY=":$display" "$probe" shot.png \
  >probe.out 2>probe.err &
pid=$!
for _ in $(seq 200); do
  grep -q ready probe.out && break
  sleep 0.1
done
if ! grep -q ready probe.out; then
  kill "$pid" "$server" 2>/dev/null
  echo "FAIL: the probe did not open its window"
  cat probe.err
  exit 1
fi

kill "$server"
wait "$server" 2>/dev/null
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"
  echo "FAIL: the probe still runs 5 s after its display went away"
  exit 1
fi
wait "$pid"
echo "PASS: the probe ended with status $? when its display went away"
