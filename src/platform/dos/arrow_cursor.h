// The mouse driver's arrow, as a host paints it over its picture of the screen
// (never into the screen the program reads).
#pragma once

#include <cstdint>

namespace dos {

// Paints the arrow, its tip at (x, y), into a 640 x 480 frame of 32-bit pixels,
// clipped to the frame. Its two colours, opaque black and opaque white, read the
// same in ARGB words and in RGBA bytes.
void draw_arrow(std::uint32_t* frame, int x, int y);

}  // namespace dos
