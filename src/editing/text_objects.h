// Text objects ("x" records): one word in one of five fonts, horizontal or
// vertical, placed with the mouse and centred on the point where it is put.
#pragma once

#include <cstdint>

namespace zorbel {

// opt == 1 moves the text of record `pos`; any other opt asks for a new
// text (word, font, direction, size) and places it in the pending record.
void text(int16_t opt, int16_t pos);

}  // namespace zorbel
