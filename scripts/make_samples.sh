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

# missing_kinds SCRIPT ZBL: the kinds the script's "# kinds:" line promises
# that the drawing lacks (a command the editor does not have yet does nothing).
missing_kinds() {
  local kinds found missing=""
  kinds="$(sed -n 's/^# kinds: \([^(]*\).*/\1/p' "$1")"
  found="$(awk 'NR % 10 == 1' "$2" | tr -d '\r')"
  for kind in $kinds; do
    grep -qxF -- "$kind" <<<"$found" || missing="$missing $kind"
  done
  echo "$missing"
}

# play SCRIPT FOLDER: true when the run ends with Quit.
play() {
  mkdir -p "$2"
  (cd "$2" && ZORBEL_SCRIPT="$1" "$zorbel" </dev/null >/dev/null)
}

status=0
for script in samples/*.script; do
  name="$(basename "$script" .script)"
  if ! play "$root/$script" "$work/$name" || [ ! -f "$work/$name/$name.zbl" ] ||
    [ ! -f "$work/$name/$name.grd" ]; then
    echo "make_samples: $script did not save $name.zbl and $name.grd (does the editor" \
      "have every command it uses?); samples/$name.zbl is kept as it is" >&2
    status=1
    continue
  fi
  missing="$(missing_kinds "$script" "$work/$name/$name.zbl")"
  if [ -n "$missing" ]; then
    echo "make_samples: $script made no record of kind$missing (does the editor have" \
      "every command it uses?); samples/$name.zbl is kept as it is" >&2
    status=1
    continue
  fi
  cp "$work/$name/$name.zbl" "$work/$name/$name.grd" samples/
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
  echo "make_samples: ImageMagick is needed to cut the icon (scripts/setup.sh maintain installs it)" >&2
  exit 1
fi
if ! play "$root/data/icon.script" "$work/icon"; then
  echo "make_samples: data/icon.script did not end with Quit" >&2
  exit 1
fi
"$convert" "$work/icon/icon.png" -crop 128x128+256+176 +repage -strip data/zorbel.png
echo "data/zorbel.png: the icon"
exit $status
