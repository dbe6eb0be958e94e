// The few Xlib calls the window host makes itself, through the copy of Xlib
// that SDL loaded (none is loaded here; without one they do nothing).
#pragma once

namespace host::sdl {

// True when the X display offers direct rendering to its clients (DRI3 or
// DRI2 for the open drivers, NV-GLX for NVIDIA's own): rendering on a
// graphics card. `display` is an Xlib Display*; true when Xlib can't be asked.
bool x11_renders_directly(void* display);

// SDL wakes a thread waiting for events by sending an event to its window
// over a second connection. One sent just before the window is destroyed can
// reach the server after the window has gone: its BadWindow error comes back
// when SDL closes that connection, and Xlib's default handler ends the
// process. This makes the handler let that one error pass (every other error
// still goes on to the handler before). Call it after SDL's
// video has started and again before it ends, so that it comes before SDL's own handler.
void tolerate_events_sent_to_closed_windows();

}  // namespace host::sdl
