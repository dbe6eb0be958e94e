// Undo: one step back. Every save of the undo screen ptr1 keeps, beside it,
// the drawing that screen was drawn from, so Undo puts back the two together.
#pragma once

namespace zorbel {

// Keeps the drawing as it stands: the table (cont and every record), the pen,
// the grid settings and bitwork. Colour and fill style are settings of the
// user, not part of the drawing, and are not kept.
void keep_drawing_state();

// Puts back the undo screen and the drawing kept with it, then saves that
// screen into ptr1 and ptr. A second Undo in a row changes nothing.
void undo();

}  // namespace zorbel
