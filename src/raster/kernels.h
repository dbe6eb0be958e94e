// The coefficients of the sixteen filter items of the Bitmap Op. menu.
#pragma once

#include <cstdint>

namespace zorbel {

struct FilterKernel {
  int16_t code;  // the item's command code
  int16_t a[9];  // a1..a9: the row below, the same row, the row above
  int16_t op;    // 1 weighted sum, 2 median
};

extern const FilterKernel filter_kernels[16];

// The kernel of a filter item's code; nullptr for any other code.
const FilterKernel* filter_kernel(int16_t code);

}  // namespace zorbel
