// The grid: its range and approximation, the conversions between grid units
// and screen pixels (16-bit arithmetic: products wrap, division truncates
// toward zero) and the grid display.
#pragma once

#include <cstdint>

#include "vector/drawing.h"

namespace zorbel {

// The conversions on the grid of `d`.
int16_t x_pos(const Drawing& d, int16_t xpos);    // grid X -> screen X
int16_t y_pos(const Drawing& d, int16_t ypos);    // grid Y -> screen Y
int16_t lung(const Drawing& d, int16_t oldlung);  // grid length -> pixels (always the x step)
int16_t X_POS(const Drawing& d, int16_t xpos);    // screen X -> grid X
int16_t Y_POS(const Drawing& d, int16_t ypos);    // screen Y -> grid Y

// The same on the grid of the drawing being edited.
int16_t x_pos(int16_t xpos);    // grid X -> screen X
int16_t y_pos(int16_t ypos);    // grid Y -> screen Y
int16_t lung(int16_t oldlung);  // grid length -> pixels (always the x step)
int16_t X_POS(int16_t xpos);    // screen X -> grid X
int16_t Y_POS(int16_t ypos);    // screen Y -> grid Y

// Clears the screen; while the grid of `d` is shown draws it and sets its
// steps and caption.
void grids(Drawing& d);
void grids();  // grids(drawing)

}  // namespace zorbel
