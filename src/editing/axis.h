// Axis: a pair of coordinate axes through a typed centre. They are not stored
// in the table, so the next redraw removes them.
#pragma once

#include <cstdint>

namespace zorbel {

// The command: the clean screen into ptr and ptr1, the centre asked in the
// prompt bar (grid units, into the scratch a and b), the bar removed, axis(a, b).
void axis_command();

// Four lines from (x_pos(i), y_pos(j)) to x = 610, x = 175, y = 448 and y = 25,
// "X" and "Y" centred at their ends; justification left and bottom afterwards.
void axis(int16_t i, int16_t j);

}  // namespace zorbel
