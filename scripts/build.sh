#!/usr/bin/env bash
# Configures and builds one flavour of the tree, or only the targets named.
#   scripts/build.sh [release|asan|scalar|editor] [TARGET...]   (default: release, everything)
# release  optimised (Release): the tests, and what the benchmarks measure
# asan     AddressSanitizer + UndefinedBehaviorSanitizer
# scalar   the graphics library without its SIMD fast paths (those the web
#          page runs)
# editor   optimised, the programs only: no tests, benchmarks or examples, so
#          it needs only what `scripts/setup.sh run` installs
# ZORBEL_WERROR=ON in the environment makes every warning an error.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs (default: every core), as
# for scripts/run.sh and scripts/web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
shift || true
case "$flavour" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DZORBEL_SANITIZE=OFF -DZORBEL_SIMD=ON) ;;
  asan) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBEL_SANITIZE=ON -DZORBEL_SIMD=ON -DZORBEL_BUILD_BENCH=OFF) ;;
  scalar) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBEL_SANITIZE=OFF -DZORBEL_SIMD=OFF -DZORBEL_BUILD_BENCH=OFF) ;;
  editor) flags=(-DCMAKE_BUILD_TYPE=Release -DZORBEL_SANITIZE=OFF -DZORBEL_SIMD=ON -DZORBEL_BUILD_TESTS=OFF
    -DZORBEL_BUILD_BENCH=OFF -DZORBEL_BUILD_EXAMPLES=OFF) ;;
  *) echo "unknown flavour: $flavour (release, asan, scalar or editor)" >&2; exit 2 ;;
esac
flags+=("-DZORBEL_WERROR=${ZORBEL_WERROR:-OFF}")
mkdir -p "build/$flavour"
configure_log="build/$flavour/configure.log"
if ! cmake -S . -B "build/$flavour" -G Ninja "${flags[@]}" >"$configure_log" 2>&1; then
  cat "$configure_log" >&2
  echo "build.sh: configuring build/$flavour failed (above)" >&2
  exit 1
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "build/$flavour" "${targets[@]}"
