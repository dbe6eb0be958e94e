// Bezier curves ("X" records): a cubic curve shaped by dragging its four
// control points with handles.
#pragma once

#include <cstdint>

namespace zorbel {

// opt == 1 reshapes the curve of record `pos` in place; any other opt draws a
// new curve, from the starting arch, into the pending record.
void CURVA(int16_t opt, int16_t pos);

}  // namespace zorbel
