#!/usr/bin/env bash
# Rebuilds the sample drawings and the desktop icon with the editor itself:
# plays each samples/NAME.script in the script host, in a folder of its own,
# and keeps the NAME.zbl and NAME.grd it saves; plays data/icon.script and
# cuts the icon out of its screenshot (ImageMagick).
#   scripts/make_samples.sh [ZORBEL]   (default: build/release/src/shell/zorbel)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
zorbel="${1:-build/release/src/shell/zorbel}"
if [ ! -x "$zorbel" ]; then
  scripts/build.sh release >/dev/null
fi
zorbel="$(realpath "$zorbel")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {  # play SCRIPT FOLDER
  mkdir -p "$2"
  if ! (cd "$2" && ZORBEL_SCRIPT="$1" "$zorbel" </dev/null); then
    echo "make_samples: $1 did not end with Quit" >&2
    exit 1
  fi
}

for script in samples/*.script; do
  name="$(basename "$script" .script)"
  play "$root/$script" "$work/$name"
  for ext in zbl grd; do
    if [ ! -f "$work/$name/$name.$ext" ]; then
      echo "make_samples: $script saved no $name.$ext" >&2
      exit 1
    fi
    cp "$work/$name/$name.$ext" "samples/$name.$ext"
  done
  echo "samples/$name.zbl: $(($(wc -l <"samples/$name.zbl") / 10)) records"
done

convert=""
for candidate in convert-im6.q16 convert; do
  if command -v "$candidate" >/dev/null; then
    convert="$candidate"
    break
  fi
done
if [ -z "$convert" ]; then
  echo "make_samples: ImageMagick is needed to cut the icon (scripts/setup.sh installs it)" >&2
  exit 1
fi
play "$root/data/icon.script" "$work/icon"
"$convert" "$work/icon/icon.png" -crop 128x128+256+176 +repage data/zorbel.png
echo "data/zorbel.png: the icon"
