#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal
# build and under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
status=0
for flavour in release asan; do
  echo "=== $flavour build ==="
  scripts/build.sh "$flavour"
  echo "=== $flavour tests ==="
  if ! ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs" --timeout 300; then
    status=1
  fi
done
if [ -x scripts/fuzz.sh ]; then
  echo "=== fuzz ==="
  scripts/fuzz.sh || status=1
fi
exit $status
