#!/usr/bin/env bash
# Builds the web page (scripts/web.sh) and drives it in Debian's headless
# Chromium with playwright-core from npm: every topic file tests/web/*_test.js
# over the shared harness.js (the user's actions compared with the script host
# of build/release, files, CPU, speed figures). Needs build/release built
# (scripts/build.sh release). Arguments go to the runner: --only editor,tabs.
# Ends with "web: N passed, M failed", or exits 77 (skipped) after a last line
# naming what is missing where the browser or its driver cannot be had.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"

skip() {
  echo "web: skipped: $*"
  exit 77
}
[ -x /usr/bin/chromium ] || skip "Debian's chromium is not installed (scripts/setup.sh web installs it)"
command -v em++ >/dev/null || skip "Debian's emscripten is not installed (scripts/setup.sh web installs it)"
command -v node >/dev/null && command -v npm >/dev/null || skip "node and npm are not installed (scripts/setup.sh web installs them)"
for built in build/release/src/shell/zorbel build/release/bench/rubber_band_timing \
    build/release/bench/floodfill_timing build/release/src/render/zorbel-render \
    build/release/bench/bench_render_exports; do
  [ -x "$built" ] || { echo "web: $built is missing (scripts/build.sh release)" >&2; exit 1; }
done

scripts/web.sh

driver="$root/build/web-test"
mkdir -p "$driver"
cp tests/web/package.json tests/web/package-lock.json "$driver/"
if [ ! -d "$driver/node_modules/playwright-core" ] || [ tests/web/package-lock.json -nt "$driver/node_modules" ]; then
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error) ||
    skip "playwright-core could not be installed from npm"
fi
rm -f "$driver"/*.js
cp tests/web/*.js "$driver/"
cd "$driver"
ZORBEL_SOURCE_DIR="$root" exec node web_page_test.js --web "$root/build/web" --zorbel "$root/build/release/src/shell/zorbel" \
  --timing "$root/build/release/bench/rubber_band_timing" --work "$driver/work" "$@"
