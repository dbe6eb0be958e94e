// The DOS-style arrow the window draws at the mouse driver's position.
#pragma once

#include <cstdint>

namespace host::sdl {

// Paints the arrow, its tip at (x, y), into a 640 x 480 frame of ARGB pixels,
// clipped to the frame.
void draw_arrow(std::uint32_t* frame, int x, int y);

}  // namespace host::sdl
