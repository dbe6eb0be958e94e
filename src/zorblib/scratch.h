// Two scratch numbers the program's routines share: the mouse reset's answer
// and the table size at start-up, a raster command's count of changed pixels.
#pragma once

#include <cstdint>

namespace zorbel {

extern int16_t a;
extern int16_t b;

}  // namespace zorbel
