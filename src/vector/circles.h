// Circles ("c" records) and full ellipses ("e" records) shaped with handles.
// opt == 1 reshapes record `pos` in place; any other opt draws a new object
// into the pending record.
#pragma once

#include <cstdint>

namespace zorbel {

void cerchio(int16_t opt, int16_t pos);
void dis_ellisse(int16_t opt, int16_t pos);

}  // namespace zorbel
