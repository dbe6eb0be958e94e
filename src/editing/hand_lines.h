// Hand lines: a straight line placed by dragging its two end points, stored
// as an ordinary line ("l" record), the kind Pointed Line makes.
#pragma once

#include <cstdint>

namespace zorbel {

// opt == 1 moves the end points of the line in record `pos` (whatever command
// made it); any other opt draws a new line into the pending record.
void libero(int16_t opt, int16_t pos);

}  // namespace zorbel
