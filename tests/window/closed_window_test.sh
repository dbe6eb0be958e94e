#!/usr/bin/env bash
# An event sent to a window that has gone is no reason to end the program;
# other X errors still are.
#   closed_window_test.sh PROBE WORKDIR
# Exits 77 (skipped) when Xvfb is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/under_xvfb.sh"
  under_xvfb 60 640x480x24 -- "$0" "$@"
fi
shift
probe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$probe" >probe.out 2>probe.err
status=$?
fail() {
  echo "FAIL: $*"
  echo "--- probe output"; cat probe.out
  echo "--- probe errors"; cat probe.err
  exit 1
}
grep -q "went on after the event" probe.out || fail "the event to the closed window ended the program"
grep -q "went on after mapping" probe.out && fail "mapping the closed window did not end the program"
[ "$status" -ne 0 ] || fail "the probe ended with status 0"
grep -q "X_MapWindow" probe.err || fail "no report of the mapping's error"
echo "PASS: the event passed, the other error ended the program (status $status)"
