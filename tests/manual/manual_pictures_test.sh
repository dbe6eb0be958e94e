#!/usr/bin/env bash
# The manual cannot go stale: its pictures are made again from the scripts in
# docs/manual/ with the editor just built, and each must show what the
# committed picture shows, pixel for pixel (an animation frame by frame); no
# picture may be missing or left over, and docs/manual.md and the README may
# show only pictures that exist.
#   manual_pictures_test.sh ZORBEL SOURCE_DIR WORKDIR ZORBEL_RENDER
# Exits 77 (skipped) when ImageMagick or gifsicle is missing.
set -u
zorbel=$1
source_dir=$2
work=$3
render=$4
convert=""
for candidate in convert-im6.q16 convert; do
  command -v "$candidate" >/dev/null 2>&1 && { convert="$candidate"; break; }
done
compare=""
for candidate in compare-im6.q16 compare; do
  command -v "$candidate" >/dev/null 2>&1 && { compare="$candidate"; break; }
done
if [ -z "$convert" ] || [ -z "$compare" ] || ! command -v gifsicle >/dev/null 2>&1; then
  echo "ImageMagick or gifsicle is not installed: skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
committed="$source_dir/docs/manual/pictures"
made="$work/pictures"
if ! "$source_dir/scripts/make_manual.sh" "$zorbel" "$made" "$render" >"$work/make.out" 2>&1; then
  echo "FAIL: make_manual.sh failed"
  cat "$work/make.out"
  exit 1
fi

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# differing_pixels A B: how many pixels of the two pictures differ.
differing_pixels() {
  "$compare" -metric AE "$1" "$2" null: 2>&1 >/dev/null | sed 's/ .*//'
}

for picture in "$made"/*; do
  name=$(basename "$picture")
  [ -f "$committed/$name" ] || { fail "docs/manual/pictures/$name is made but not committed"; continue; }
  case "$name" in
    *.gif)
      mkdir -p "$work/frames/made" "$work/frames/committed"
      "$convert" "$picture" -coalesce "$work/frames/made/${name%.gif}_%03d.png"
      "$convert" "$committed/$name" -coalesce "$work/frames/committed/${name%.gif}_%03d.png"
      made_count=$(ls "$work/frames/made" | grep -c "^${name%.gif}_")
      committed_count=$(ls "$work/frames/committed" | grep -c "^${name%.gif}_")
      [ "$made_count" -eq "$committed_count" ] ||
        fail "$name: $made_count frames made, $committed_count committed"
      for frame in "$work/frames/made/${name%.gif}"_*.png; do
        other="$work/frames/committed/$(basename "$frame")"
        [ -f "$other" ] || continue
        differ=$(differing_pixels "$frame" "$other")
        [ "$differ" = 0 ] || fail "$name, frame $(basename "$frame"): $differ pixels differ"
      done
      size=$(stat -c %s "$committed/$name")
      [ "$size" -lt 300000 ] || fail "$name is $size bytes, more than 300 KB"
      ;;
    *)
      if [ "$("$convert" "$committed/$name" -format '%wx%h' info:)" != \
           "$("$convert" "$picture" -format '%wx%h' info:)" ]; then
        fail "$name: the committed picture is not the size the build makes"
        continue
      fi
      differ=$(differing_pixels "$picture" "$committed/$name")
      [ "$differ" = 0 ] || fail "$name: $differ pixels differ from what the build shows"
      ;;
  esac
done
for picture in "$committed"/*; do
  name=$(basename "$picture")
  [ -f "$made/$name" ] || fail "docs/manual/pictures/$name is committed but no script makes it"
done
for text in docs/manual.md README.md; do
  for shown in $(grep -o 'docs/manual/pictures/[A-Za-z0-9_.-]*\|(manual/pictures/[A-Za-z0-9_.-]*' \
                   "$source_dir/$text" | sed 's|^(manual/|docs/manual/|'); do
    [ -f "$source_dir/$shown" ] || fail "$text shows $shown, which does not exist"
  done
done
for picture in "$committed"/*; do
  name=$(basename "$picture")
  grep -q "pictures/$name" "$source_dir/docs/manual.md" "$source_dir/README.md" ||
    fail "docs/manual/pictures/$name is shown nowhere"
done
[ $status -eq 0 ] && echo "PASS: $(ls "$made" | wc -l) pictures as committed"
exit $status
