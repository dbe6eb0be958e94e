// The current colour and fill pattern: typed (Color, Fill), picked from a
// toolbar swatch, and used by Stuff, which flood-fills an area up to the
// drawing colour 15 and records the fill as a "w" object.
#pragma once

#include <cstdint>

namespace zorbel {

void settacolore();
void riempi();
// colore becomes the colour of the screen pixel at (x1, y1).
void change(int16_t x1, int16_t y1);
void riempimento();

}  // namespace zorbel
