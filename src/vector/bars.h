// Three-dimensional bars ("h" records) shaped with three handles: the
// top-left corner, the bottom-right corner and the depth on the top edge's
// row. opt == 1 reshapes record `pos` in place; any other opt draws a new bar
// into the pending record.
#pragma once

#include <cstdint>

namespace zorbel {

void barra(int16_t opt, int16_t pos);

}  // namespace zorbel
