// Ends SDL's waits for events at once when an ending signal is caught. The
// signal's handler only writes to a pipe (ending_signals.h); a thread of its
// own watches it and answers with an event, which wakes a wait that a
// signal alone would not end (SDL takes up an interrupted wait again).
#pragma once

namespace host::sdl {

// SDL's video is up (a window is open): a signal from now on wakes its waits.
// The watching thread starts with the first call.
void wake_on_signal_while_video_is_up();

// SDL's video is about to be quit: no event may be pushed until it is up again.
void video_going_down();

}  // namespace host::sdl
