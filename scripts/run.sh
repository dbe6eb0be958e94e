#!/usr/bin/env bash
# Installs what is missing, builds the editor (only the editor: the tests and
# benchmarks wait for scripts/build.sh) and starts it in its window, in the
# folder this was started from: Save as.. writes there and Load lists it.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/setup.sh"
"$repo/scripts/build.sh" release zorbel
exec "$repo/build/release/src/shell/zorbel" "$@"
