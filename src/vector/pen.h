// The pen position (grid units) that "line to" and "point to" records move.
#pragma once

#include <cstdint>

namespace zorbel {

extern int16_t x;
extern int16_t y;

}  // namespace zorbel
