#!/usr/bin/env bash
# The real window under Xvfb: its minimum size is the 640 x 480 screen (the
# window manager's size hints), and SIGTERM, SIGINT and SIGHUP end the editor
# at once, writing nothing when nothing is at stake.
#   window_trips_test.sh ZORBEL WORKDIR
# Exits 77 (skipped) when Xvfb, xdotool or xprop is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/under_xvfb.sh"
  under_xvfb 100 1280x1024x24 xdotool xprop -- "$0" "$@"
fi
shift
zorbel=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
# Job control: a program started in the background keeps SIGINT (a script's
# background jobs would ignore it otherwise).
set -m

fail() {
  echo "FAIL: $*"
  echo "--- editor errors"; cat editor.err 2>/dev/null
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
  exit 1
}

visible_window() {
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name '^ZORBEL$' 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

checked_size=no
for signal in TERM INT HUP; do
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$zorbel" </dev/null >editor.out 2>editor.err &
  pid=$!
  window=$(visible_window) || fail "the editor did not open its window"
  if [ "$checked_size" = no ]; then
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "minimum size: 640 by 480" <<<"$hints" || fail "size hints: $hints"
    echo "PASS: the window's minimum size is 640 by 480"
    checked_size=yes
  fi
  sleep 0.5
  kill -s "$signal" "$pid"
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the editor still runs 5 s after SIG$signal"
  wait "$pid"
  code=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$code" -eq "$expected" ] || fail "SIG$signal ended the editor with status $code, not $expected"
  leftovers=$(ls | grep -v '^editor\.')
  [ -z "$leftovers" ] || fail "SIG$signal with nothing at stake wrote: $leftovers"
  [ -s editor.err ] && grep -q "ZORBEL" editor.err && fail "SIG$signal said: $(cat editor.err)"
  echo "PASS: SIG$signal ended the editor (status $code), nothing written"
done
