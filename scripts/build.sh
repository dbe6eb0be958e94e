#!/usr/bin/env bash
# Configures and builds one flavour of the tree, or only the targets named.
#   scripts/build.sh [release|asan] [TARGET...]   (default: release, everything)
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
shift || true
case "$flavour" in
  release) flags=(-DZORBEL_SANITIZE=OFF) ;;
  asan) flags=(-DZORBEL_SANITIZE=ON -DZORBEL_BUILD_BENCH=OFF) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${flags[@]}" >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "build/$flavour" "${targets[@]}"
