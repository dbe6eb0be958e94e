#!/usr/bin/env bash
# Classic programs in a real window. The window shows the visual page in the
# colours the palette gives its numbers: a screenshot of it holds the shown
# page's bar in light red on a blue background, and not the active page's
# yellow bar. The mouse reaches int86's driver and the handouts' clicks: a
# click where the pointer was moved is read at that pixel.
#   palette_pages_in_window_test.sh PALETTE_PROGRAM MOUSE_PROGRAM WORKDIR
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -u

if [ "${1:-}" != "--inside" ]; then
  . "$(dirname "$0")/../window/under_xvfb.sh"
  under_xvfb 100 1280x1024x24 xdotool import convert identify -- "$0" "$@"
fi
shift
program=$1
mouse_program=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail() {
  echo "FAIL: $*"
  for f in *.out *.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

wait_for_line() {  # file, text: up to 20 s
  for _ in $(seq 200); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

the_window() {  # the program's window id, waiting up to 20 s for it
  local found
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name '^ZORBEL$' 2>>xdotool.err | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

colour_at() {  # screenshot, x, y of the screen (the window may scale it): "r,g,b"
  local scale x y
  scale=$(( $(identify -format '%w' "$1") / 640 ))
  [ "$scale" -ge 1 ] || scale=1
  x=$(( $2 * scale + scale / 2 ))
  y=$(( $3 * scale + scale / 2 ))
  convert "$1" -format '%[fx:int(255*p{'"$x,$y"'}.r+0.5)],%[fx:int(255*p{'"$x,$y"'}.g+0.5)],%[fx:int(255*p{'"$x,$y"'}.b+0.5)]' info:
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
"$program" >program.out 2>program.err &
pid=$!
wait_for_line program.out "^drawn"
grep -q "^drawn 0 14$" program.out || fail "the program did not draw its pages"
window=$(the_window) || fail "no window titled ZORBEL"
# Until the window has presented the drawing, up to 10 s.
shown=
for _ in $(seq 100); do
  import -window "$window" shot.png 2>>import.err
  if [ "$(colour_at shot.png 150 150)" = "255,85,85" ]; then
    shown=yes
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || fail "the shown page's bar is $(colour_at shot.png 150 150), not light red"
[ "$(colour_at shot.png 10 10)" = "0,0,170" ] || fail "the background is $(colour_at shot.png 10 10), not blue"
[ "$(colour_at shot.png 350 150)" = "0,0,170" ] || fail "the active page shows through the window"
xdotool key --window "$window" q 2>>xdotool.err
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
# The mouse: the pointer moved to (200, 100) of the screen, then a click.
"$mouse_program" >mouse.out 2>mouse.err &
pid=$!
wait_for_line mouse.out "^ready"
grep -q "^reset ffff buttons 2$" mouse.out || fail "int86's reset did not find the mouse"
window=$(the_window) || fail "no window titled ZORBEL for the mouse program"
import -window "$window" mouse-shot.png 2>>import.err
scale=$(( $(identify -format '%w' mouse-shot.png) / 640 ))
[ "$scale" -ge 1 ] || scale=1
xdotool mousemove --window "$window" $((200 * scale + scale / 2)) $((100 * scale + scale / 2)) 2>>xdotool.err
xdotool click 1 2>>xdotool.err
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the click did not end the int86 loop"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the mouse program ended with status $status"
grep -q "^down at 200 100$" mouse.out || fail "int86 read the button down elsewhere"
grep -q "^click at 200 100$" mouse.out || fail "getmouseclick read the click elsewhere"
echo "PASS: the window shows the visual page in the palette's colours; the mouse reaches int86 and the clicks"
