#!/usr/bin/env bash
# Installs what is missing, builds the editor (only the programs, in
# build/editor: the tests and benchmarks wait for scripts/build.sh) and starts
# it in its window, in the folder this was started from: Save as.. writes there
# and Load lists it.
# With ZORBEL_BUILD_DIR set, an existing build tree is used instead: nothing is
# installed (missing packages are named and the run fails) and only the editor
# in that tree is brought up to date.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs (default: every core).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "${ZORBEL_BUILD_DIR:-}" ]; then
  "$repo/scripts/setup.sh" --check run
  cmake --build "$ZORBEL_BUILD_DIR" --target zorbel >&2
  editor="$ZORBEL_BUILD_DIR/src/shell/zorbel"
else
  "$repo/scripts/setup.sh" run
  "$repo/scripts/build.sh" editor zorbel
  editor="$repo/build/editor/src/shell/zorbel"
fi
exec "$editor" "$@"
