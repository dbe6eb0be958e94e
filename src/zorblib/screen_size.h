// The screen's largest coordinates and its centre, read once graphics are on.
#pragma once

#include <cstdint>

namespace zorbel {

extern int16_t maxx;
extern int16_t maxy;
extern int16_t midx;
extern int16_t midy;

// Reads maxx, maxy, midx, midy from the graphics library.
void read_screen_size();

}  // namespace zorbel
