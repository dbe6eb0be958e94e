// The current drawing colour and fill pattern, and the fill patterns' names.
#pragma once

#include <cstdint>

namespace zorbel {

extern int16_t colore;  // current colour
extern int16_t fill;    // current fill pattern
extern const char* const fname[13];

}  // namespace zorbel
