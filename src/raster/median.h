// The median of nine levels, the step of the median filter.
#pragma once

#include <cstdint>

namespace zorbel {

// The fifth smallest of the nine.
int16_t mid(int16_t a1, int16_t a2, int16_t a3, int16_t a4, int16_t a5, int16_t a6, int16_t a7,
            int16_t a8, int16_t a9);

}  // namespace zorbel
