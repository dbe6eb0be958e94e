#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal
# build and under AddressSanitizer + UndefinedBehaviorSanitizer; then the web
# page in headless Chromium and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
status=0
passed=0
failed=0
for flavour in release asan; do
  echo "=== $flavour build ==="
  scripts/build.sh "$flavour"
  echo "=== $flavour tests ==="
  log="build/$flavour/ctest-summary.log"
  if ! ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs" --timeout 300 | tee "$log"; then
    status=1
  fi
  # "100% tests passed, 0 tests failed out of 614"
  summary="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)"
  if [ -n "$summary" ]; then
    total="$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")"
    bad="$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")"
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  else
    status=1
  fi
done
# The web page in a real headless browser (built apart from the default build).
echo "=== web ==="
web_log="build/web-test.log"
mkdir -p build
if ! tests/web/run.sh 2>&1 | tee "$web_log"; then
  status=1
fi
web_summary="$(grep -E '^web: [0-9]+ passed, [0-9]+ failed$' "$web_log" | tail -n 1 || true)"
if [ -n "$web_summary" ]; then
  passed=$((passed + $(sed -E 's/web: ([0-9]+) passed.*/\1/' <<<"$web_summary")))
  failed=$((failed + $(sed -E 's/.*passed, ([0-9]+) failed/\1/' <<<"$web_summary")))
elif ! grep -q '^web: skipped: ' "$web_log"; then
  failed=$((failed + 1))
  status=1
fi
if [ -x scripts/fuzz.sh ]; then
  echo "=== fuzz ==="
  if scripts/fuzz.sh; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    status=1
  fi
fi
echo "tests: $passed passed, $failed failed"
exit $status
