#pragma once

#include <cstdint>

namespace zorbel {

// Draws a rectangle's four sides in `color`, which stays the drawing colour.
void box(int16_t startx, int16_t starty, int16_t endx, int16_t endy, int16_t color);

// The message port: clears (0, 0)-(x, y) and frames it in red; the viewport
// (origin at the corner, no clipping) stays set.
void porta(int16_t x, int16_t y);

}  // namespace zorbel
