#!/usr/bin/env bash
# A quick user in the real window under Xvfb: the left button pressed the
# moment the pointer reaches a circle's radius handle, the drag begun at once
# (xdotool's steps back to back), still grabs the handle. Each step waits for
# what the window shows, read back with ImageMagick's import.
#   handle_grab_test.sh ZORBEL WORKDIR
# Exits 77 (skipped) when Xvfb, xdotool or import is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/under_xvfb.sh"
  under_xvfb 90 1280x1024x24 xdotool import -- "$0" "$@"
fi
shift
zorbel=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail() {
  echo "FAIL: $*"
  echo "--- editor errors"; cat editor.err
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
  exit 1
}

visible_window() {
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name '^ZORBEL$' 2>/dev/null | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# The window's point for screen pixel (X, Y): the middle of its square.
wx() { echo $(($1 * scale + scale / 2)); }
wy() { echo $(($1 * scale + scale / 2)); }

# The colour of screen pixel (X, Y) as the window shows it, "#RRGGBB".
pixel() {
  import -window "$window" -crop "1x1+$(wx "$1")+$(wy "$2")" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.* \(#[0-9A-F]\{6\}\).*/\1/p' | tail -n 1
}

# until_pixel X Y IS|NOT COLOUR WHAT: waits (at most ten seconds) until the
# pixel is, or is no longer, the colour; fails naming WHAT otherwise.
until_pixel() {
  for _ in $(seq 200); do
    local seen
    seen=$(pixel "$1" "$2")
    if [ "$3" = IS ] && [ "$seen" = "$4" ]; then return 0; fi
    if [ "$3" = NOT ] && [ -n "$seen" ] && [ "$seen" != "$4" ]; then return 0; fi
    sleep 0.05
  done
  fail "$5 (pixel ($1, $2) is ${seen:-unreadable})"
}

white="#FFFFFF"
black="#000000"
grid="#FF55FF"

ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$zorbel" </dev/null >editor.out 2>editor.err &
pid=$!
window=$(visible_window) || fail "the editor did not open its window"
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
scale=$((width / 640))
[ "$scale" -ge 1 ] || fail "window width $width"

until_pixel 225 330 IS "#555555" "no title screen"  # its grey panel
xdotool mousemove --window "$window" "$(wx 320)" "$(wy 400)" click 1
until_pixel 300 3 IS "$white" "no menu bar after the title screen"
xdotool mousemove --window "$window" "$(wx 200)" "$(wy 8)" click 1
until_pixel 202 100 NOT "$grid" "the Primitives menu did not open"
xdotool mousemove --window "$window" "$(wx 200)" "$(wy 82)" click 1
until_pixel 319 139 IS "$white" "Circle showed no circle"

# Onto the radius handle at (419, 239), down, and away to a radius of 150.
moves=()
for x in $(seq 425 4 469); do
  moves+=(mousemove --window "$window" "$(wx "$x")" "$(wy 239)")
done
xdotool mousemove --window "$window" "$(wx 380)" "$(wy 300)" \
  mousemove --window "$window" "$(wx 419)" "$(wy 239)" mousedown 1 "${moves[@]}" \
  mousemove --window "$window" "$(wx 469)" "$(wy 239)"
until_pixel 169 239 IS "$white" "the radius handle was not grabbed: no circle of radius 150"
xdotool mousedown 3 mouseup 1 mouseup 3 key a
# Kept: the handle's square at the circle's right is gone.
until_pixel 464 237 IS "$black" "the circle was not kept with the key"
kill "$pid"
wait "$pid"
echo "PASS: a quick press grabbed the handle in the window (scale $scale)"
