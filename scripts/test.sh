#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: in a normal
# (Release) build and under AddressSanitizer + UndefinedBehaviorSanitizer; the
# graphics library's unit tests in a build without SIMD (the paths the web
# page runs); the web page in headless Chromium; the fuzzers; and the Debian
# packages, built from the source package, installed on this machine, used,
# and purged.
#   scripts/test.sh
# Every build (the web page and the fuzzers too) makes warnings errors. A
# part that cannot run for a missing tool fails the run, naming what is
# missing, unless ZORBEL_ALLOW_SKIP names it (a comma list: window, web, fuzz,
# package, or another ctest label).
# Ends with "tests: N passed, M failed", followed by "; skipped on purpose:
# ..." when something was.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/test_parts.sh
scripts/setup.sh test web package
export ZORBEL_WERROR=ON
jobs="${ZORBEL_TEST_JOBS:-8}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}"

for flavour in release asan; do
  echo "=== $flavour build ==="
  if ! scripts/build.sh "$flavour"; then
    part_failed "the $flavour build"
    continue
  fi
  echo "=== $flavour tests ==="
  ctest_part "$flavour" "build/$flavour" -j "$jobs" --timeout 300
done

echo "=== scalar build: the graphics library without SIMD ==="
if scripts/build.sh scalar unit_bgi; then
  gtest_part scalar build/scalar/tests/unit_bgi
else
  part_failed "the scalar build"
fi

echo "=== web ==="
run_part web tests/web/run.sh

echo "=== fuzz ==="
run_part fuzz scripts/fuzz.sh

echo "=== package ==="
run_part package tests/package/package_test.sh build/package

finish_parts
