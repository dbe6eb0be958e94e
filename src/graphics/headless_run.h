// A run drawing in memory as the environment sets it up:
// ZORBEL_GRAPHICS_INPUT (the input script), ZORBEL_GRAPHICS_SECONDS (the
// budget of virtual time) and ZORBEL_GRAPHICS_GIF (the run as an animation).
#pragma once

#include "platform/host/memory/memory_host.h"

namespace zorbel::graphics {

// The run the environment asks for. A setting it cannot take ends the process
// with status 2 and one line on standard error ("FILE:LINE: why" for the
// input script); a GIF that cannot be written is said and left out.
host::memory::Run headless_run_from_environment();

// Says on standard error, in one line, that ZORBEL_GRAPHICS=window asked for
// a window that initgraph could not open (graphresult has why).
void note_no_window();

// True when the environment asks for something only a run in memory does
// (an input script or a GIF).
bool headless_run_asked();

}  // namespace zorbel::graphics
