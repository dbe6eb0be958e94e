#!/usr/bin/env bash
# Makes docs/pictures/web_page.png, the web page's controls around the editor
# showing the house sample (opened from a link the page made), for the README
# and the manual: builds the page (scripts/web.sh) and takes the picture in
# Debian's headless Chromium with playwright-core from npm, as the browser
# test drives it (tests/web/package.json).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/web.sh >/dev/null
driver="$root/build/web-test"
mkdir -p "$driver"
cp tests/web/package.json tests/web/package-lock.json "$driver/"
if [ ! -d "$driver/node_modules/playwright-core" ] || [ tests/web/package-lock.json -nt "$driver/node_modules" ]; then
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$driver/node_modules" node scripts/lib/page_picture.js build/web samples docs/pictures/web_page.png
echo "docs/pictures/web_page.png: the page"
