#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a
# bounded time (FUZZ_SECONDS, default 20) from its seed corpus.
# Exits 77 (skipped) without clang++.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh test installs clang)"
  exit 77
fi
cmake -S . -B build/fuzz -G Ninja -DZORBEL_BUILD_FUZZ=ON -DZORBEL_BUILD_TESTS=ON \
  -DZORBEL_BUILD_BENCH=OFF -DZORBEL_WERROR="${ZORBEL_WERROR:-OFF}" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=(fuzz_drawing_files)
cmake --build build/fuzz --target "${targets[@]}"
status=0
for target in "${targets[@]}"; do
  echo "=== $target (${seconds} s) ==="
  work="$(mktemp -d)"
  cp tests/fuzz/corpus/* "$work"/
  if ! "build/fuzz/tests/$target" -max_total_time="$seconds" -max_len=4096 \
      -artifact_prefix="build/fuzz/$target-" "$work" 2>"build/fuzz/$target.log"; then
    tail -n 40 "build/fuzz/$target.log"
    status=1
  else
    tail -n 2 "build/fuzz/$target.log"
  fi
  rm -rf "$work"
done
exit $status
