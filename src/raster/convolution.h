// The 3 x 3 filters on the screen picture, worked in place tile by tile.
#pragma once

#include <cstdint>

namespace zorbel {

inline constexpr int16_t kWeightedSum = 1;
inline constexpr int16_t kMedian = 2;

// a1..a3 weight the row below the pixel, a4..a6 its own row, a7..a9 the row
// above (each left to right; only the low 8 bits count, signed). op 1: the
// weighted sum, written modulo 16; op 2: the median of the nine neighbours.
// Writes columns 2..639 and rows 21..479 only. The result is always 0.
int16_t matrix_multiply(int16_t a1, int16_t a2, int16_t a3, int16_t a4, int16_t a5, int16_t a6,
                        int16_t a7, int16_t a8, int16_t a9, int16_t op);

}  // namespace zorbel
