# Sourced by the tests that drive a real window: they wait on what the
# program shows and does, never for a while. The program, started with
# ZORBEL_FRAME_LOG="$frame_log", writes one line for each frame it presents;
# $pid is its process.
#   the_window                  the id of the visible window titled ZORBEL
#   frames                      frames presented so far
#   frame_after N [TENTHS]      waits until more than N frames are presented
#   waits_for_input             true while the program sleeps until its next
#                               input: all it was given is done
#   done_after N                a frame after N, then the program waiting for
#                               input again
#   pointer_to WINDOW SCALE X Y moves the pointer to screen pixel (X, Y) and
#                               waits until the program has drawn it there
#                               and waits for input again
#   click_at WINDOW SCALE X Y   the same, then a left click, and waits until
#                               the program has drawn what the click did and
#                               waits for input again
# TENTHS (default 100) is only a bound: each call returns as soon as what it
# waits for is there, and returns 1 when it never came.
frame_log="${frame_log:-$PWD/frames.log}"

the_window() {
  xdotool search --onlyvisible --name '^ZORBEL$' 2>/dev/null | head -n 1 | grep .
}

frames() {
  if [ -f "$frame_log" ]; then
    wc -l <"$frame_log"
  else
    echo 0
  fi
}

wait_until() {  # tenths of a second as the bound, then the condition's words
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

more_frames_than() {
  [ "$(frames)" -gt "$1" ]
}

frame_after() {
  wait_until "${2:-100}" more_frames_than "$1"
}

# The host sleeps a few milliseconds at a time while input is coming, until a
# changed screen is due to be shown, and a whole second at a time once the
# program waits for input: its main thread is then in a poll of the display
# with that timeout. (A delay of the program's own sleeps so too: the steps
# waited on here make none.)
waits_for_input() {
  local call timeout
  read -r call _ _ timeout _ <"/proc/$pid/syscall" 2>/dev/null || return 1
  [ "$call" = 7 ] || return 1
  timeout=$((timeout))
  [ "$timeout" -lt 0 ] || [ "$timeout" -ge 1000 ]
}

# A frame after N, then the program waiting for input again.
done_after() {
  frame_after "$1" && wait_until 100 waits_for_input
}

# Done with the move too before anything else comes, so that the next frame
# is the next step's own.
pointer_to() {
  local window=$1 scale=$2 x=$3 y=$4 before
  before=$(frames)
  xdotool mousemove --window "$window" $((x * scale + scale / 2)) $((y * scale + scale / 2))
  done_after "$before"
}

# The button held until the program has drawn what the press did, as a hand
# holds it, then let go.
click_at() {
  local before
  pointer_to "$@" || return 1
  before=$(frames)
  xdotool mousedown 1
  done_after "$before" || { xdotool mouseup 1; return 1; }
  xdotool mouseup 1
  wait_until 100 waits_for_input
}
