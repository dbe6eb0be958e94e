#!/usr/bin/env bash
# Builds the editor as a web page in build/web/ (index.html, zorbel_page.js,
# zorbel.js, zorbel.wasm, manual.html and its pictures) and beside it the
# JavaScript module of the graphics library (build/web/zorbel-graphics/, packed
# as build/web/zorbel-graphics-VERSION.tgz), or serves that folder on localhost.
#   scripts/web.sh           build
#   scripts/web.sh serve     build, then serve on http://localhost:${ZORBEL_WEB_PORT:-8080}/
# Uses Debian's emscripten and binaryen; nothing is downloaded.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs, as for scripts/build.sh
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build/web"
work="$root/build/web-cmake"

# Debian's em++ runs on Node with the Debian Node modules; a node from
# elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The service worker keeps the page's files for use offline; the build's
# name, made of their contents, stamps the page and every file it asks for.
keep_offline() {
  local files=(index.html zorbel_page.js zorbel_exports.js zorbel_links.js zorbel.js zorbel.wasm
    zorbel-render.js zorbel-render.wasm pako_deflate.min.js manifest.webmanifest
    zorbel-128.png zorbel-512.png manual.html)
  local picture
  while IFS= read -r picture; do
    files+=("$picture")
  done < <(cd "$out" && find manual pictures -type f | sort)
  local stamp listed="" file
  stamp=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
  for file in "${files[@]}"; do
    listed+="${listed:+, }'$file'"
  done
  sed -i "s|@BUILD@|$stamp|g" "$out/index.html"
  sed -e "s|@BUILD@|$stamp|" -e "s|@FILES@|$listed|" src/platform/host/web/page/sw.js >"$out/sw.js"
}

build() {
  scripts/setup.sh run web
  for tool in emcmake em++ c++; do
    command -v "$tool" >/dev/null || { echo "web: $tool is not installed (scripts/setup.sh web)" >&2; exit 2; }
  done
  local pako=/usr/share/nodejs/pako/dist/pako_deflate.min.js
  [ -f "$pako" ] || { echo "web: $pako is missing (scripts/setup.sh web installs node-pako)" >&2; exit 2; }
  # The 8 x 8 font source is made by the generator built for this machine.
  mkdir -p "$work/native"
  local gen="$work/native/font8x8_gen" font_source="$work/native/font8x8_data.cpp"
  if [ ! -x "$gen" ] || [ src/platform/bgi/tools/font8x8_gen.cpp -nt "$gen" ]; then
    c++ -std=c++20 -O2 -o "$gen" src/platform/bgi/tools/font8x8_gen.cpp -lz
  fi
  if [ ! -s "$font_source" ] || [ "$gen" -nt "$font_source" ]; then
    "$gen" /usr/share/consolefonts/Uni2-VGA8.psf.gz "$font_source"
  fi
  emcmake cmake -S . -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZORBEL_BUILD_TESTS=OFF -DZORBEL_BUILD_BENCH=ON -DZORBEL_PNG=OFF \
    -DZORBEL_FONT8X8_SOURCE="$font_source" -DZORBEL_WERROR="${ZORBEL_WERROR:-OFF}" >/dev/null
  cmake --build "$work" --target zorbel rubber_band_timing floodfill_timing web_unit_floodfill \
    zorbel_graphics_wasm
  mkdir -p "$out/bench"
  local page=src/platform/host/web/page
  cp "$page"/index.html "$page"/zorbel_*.js "$page"/manifest.webmanifest "$out/"
  cp data/zorbel.png "$out/zorbel-128.png"
  python3 scripts/lib/icon_scaled.py data/zorbel.png "$out/zorbel-512.png" 4
  # The manual, as one page with its pictures, for the page's Manual link.
  python3 scripts/manual_html.py docs/manual.md "$out"
  cp "$work/src/shell/zorbel.js" "$work/src/shell/zorbel.wasm" "$out/"
  # The page's exports: zorbel-render as WebAssembly, and the zlib port its
  # PNG pictures are deflated with (Debian's node-pako).
  cmake --build "$work" --target zorbel-render
  cp "$work/src/render/zorbel-render.js" "$work/src/render/zorbel-render.wasm" "$out/"
  cp "$pako" "$out/pako_deflate.min.js"
  cp bench/rubber_band.html bench/floodfill.html "$out/bench/"
  cp "$work/bench/rubber_band_timing.js" "$work/bench/rubber_band_timing.wasm" "$out/bench/"
  cp "$work/bench/floodfill_timing.js" "$work/bench/floodfill_timing.wasm" "$out/bench/"
  keep_offline
  # The flood fill's tests under Node, as the page's build compiles them.
  mkdir -p "$out/tests"
  cp "$work/tests/web/web_unit_floodfill.js" "$work/tests/web/web_unit_floodfill.wasm" "$out/tests/"
  local module="$out/zorbel-graphics"
  rm -rf "$module"
  mkdir -p "$module"
  cp src/graphics/web/package/* "$module/"
  cp LICENSE "$module/"
  cp "$work/src/graphics/web/zorbel-graphics-core.mjs" "$work/src/graphics/web/zorbel-graphics-core.wasm" "$module/"
  rm -f "$out"/zorbel-graphics-*.tgz
  (cd "$module" && npm pack --silent --pack-destination "$out" >/dev/null)
  echo "web: built $out ($(stat -c %s "$out/zorbel.wasm") bytes of wasm) and the module $module"
}

case "${1:-build}" in
  build) build ;;
  serve)
    port="${ZORBEL_WEB_PORT:-8080}"
    # Told before the build, not after it as a server's traceback.
    if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
      echo "web: ZORBEL_WEB_PORT is \"$port\", not a port number from 1 to 65535" >&2
      exit 2
    fi
    if ! why="$(python3 - "$port" 2>&1 <<'PYTHON'
import socket, sys
probe = socket.socket()
probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
try:
    probe.bind(("127.0.0.1", int(sys.argv[1])))
except OSError as error:
    sys.exit(error.strerror)
PYTHON
)"; then
      echo "web: port $port on localhost cannot be used ($why); another server may hold it." >&2
      echo "web: pick another port with ZORBEL_WEB_PORT, e.g. ZORBEL_WEB_PORT=8081 scripts/web.sh serve" >&2
      exit 1
    fi
    build
    echo "web: serving $out on http://localhost:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
    ;;
  *) echo "usage: scripts/web.sh [build|serve]" >&2; exit 2 ;;
esac
