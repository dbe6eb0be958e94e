#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/release/src/zorbel "$@"
