#!/usr/bin/env bash
# Makes the manual's pictures with the editor itself: plays each
# docs/manual/NAME.script in the script host, in a folder of its own, and turns
# every screenshot it takes into a picture of docs/manual/pictures: cut to the
# part the manual shows, each pixel as 2 x 2, an indexed PNG (ImageMagick).
# A script's comment lines say what else it needs:
#   # files: samples/house.zbl samples/house.grd   copied into its folder first
#   # folders: NAME...                             made in its folder first
#   # crop: SHOT.png W H X Y                       the part of SHOT.png kept
#   # print: STREAM SHOT.png                       the page zorbel-render --print
#                                                  makes of the print stream
#                                                  STREAM the run wrote
#   # animation: NAME.gif CENTISECONDS             its shots frame_*.png, in
#                                                  order, as an animated GIF
#   scripts/make_manual.sh [ZORBEL [OUT [ZORBEL_RENDER]]]
#     (default: build/release/src/shell/zorbel, docs/manual/pictures, and
#     zorbel-render beside the editor's build: ../render/zorbel-render)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
zorbel="${1:-build/release/src/shell/zorbel}"
out="${2:-docs/manual/pictures}"
if [ ! -x "$zorbel" ]; then
  scripts/build.sh release zorbel >/dev/null
fi
zorbel="$(realpath "$zorbel")"
render="${3:-$(dirname "$zorbel")/../render/zorbel-render}"
if [ ! -x "$render" ]; then
  scripts/build.sh release zorbel-render >/dev/null
  render="build/release/src/render/zorbel-render"
fi
render="$(realpath "$render")"
mkdir -p "$out"
out="$(realpath "$out")"
# Pictures no script makes any more go.
find "$out" -maxdepth 1 -type f \( -name '*.png' -o -name '*.gif' \) -delete
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

convert=""
for candidate in convert-im6.q16 convert; do
  if command -v "$candidate" >/dev/null; then
    convert="$candidate"
    break
  fi
done
if [ -z "$convert" ] || ! command -v gifsicle >/dev/null; then
  echo "make_manual: ImageMagick and gifsicle are needed (scripts/setup.sh test installs them)" >&2
  exit 1
fi

# picture SHOT OUT [CROP]: the shot cut (W H X Y), doubled, as an indexed PNG
# with no time stamps, so the same shot always gives the same bytes.
picture() {
  local crop=()
  if [ -n "${3:-}" ]; then
    read -r w h x y <<<"$3"
    crop=(-crop "${w}x${h}+${x}+${y}" +repage)
  fi
  "$convert" "$1" "${crop[@]}" -scale 200% -strip -define png:exclude-chunks=date,time \
    "PNG8:$2"
}

status=0
for script in docs/manual/*.script; do
  name="$(basename "$script" .script)"
  folder="$work/$name"
  mkdir -p "$folder"
  for file in $(sed -n 's/^# files: //p' "$script"); do
    cp "$file" "$folder/"
  done
  for made in $(sed -n 's/^# folders: //p' "$script"); do
    mkdir -p "$folder/$made"
  done
  # Every script ends with Quit; a run that ends otherwise lost its way.
  # Print writes lpt1.prn in that folder, never to a printer of the caller's.
  if ! (cd "$folder" && env -u ZORBEL_LPT1 ZORBEL_SCRIPT="$root/$script" "$zorbel" \
    </dev/null >run.out 2>run.err); then
    echo "make_manual: $script did not end with Quit:" >&2
    cat "$folder/run.err" >&2
    status=1
    continue
  fi
  for shot in $(sed -n 's/^shot //p' "$script"); do
    case "$shot" in
      frame_*) continue ;;
    esac
    crop="$(sed -n "s/^# crop: $shot //p" "$script")"
    picture "$folder/$shot" "$out/$shot" "$crop"
  done
  printed="$(sed -n 's/^# print: //p' "$script")"
  if [ -n "$printed" ]; then
    read -r stream page <<<"$printed"
    if ! "$render" --print "$folder/$stream" -o "$folder/$page" 2>"$folder/render.err"; then
      echo "make_manual: $script: zorbel-render --print $stream failed:" >&2
      cat "$folder/render.err" >&2
      status=1
    else
      picture "$folder/$page" "$out/$page" "$(sed -n "s/^# crop: $page //p" "$script")"
    fi
  fi
  animation="$(sed -n 's/^# animation: //p' "$script")"
  if [ -n "$animation" ]; then
    read -r gif delay <<<"$animation"
    crop="$(sed -n 's/^# crop: frames //p' "$script")"
    frames=()
    for shot in $(sed -n 's/^shot \(frame_.*\)/\1/p' "$script"); do
      picture "$folder/$shot" "$folder/doubled_$shot" "$crop"
      frames+=("$folder/doubled_$shot")
    done
    "$convert" -delay "$delay" -loop 0 "${frames[@]}" "$folder/raw.gif"
    # The last frame stays a while before the loop starts again.
    gifsicle -O3 --colors 16 "$folder/raw.gif" "#0--2" -d 200 "#-1" -o "$out/$gif"
  fi
done
echo "make_manual: $(find "$out" -type f | wc -l) pictures in ${out#"$root"/}"
exit $status
