// Undo: one step back, to the undo point the last command marked
// (vector/undo_point.h): its screen and the drawing kept with it.
#pragma once

namespace zorbel {

// Puts back the undo screen and the drawing kept with it, then marks that as
// the undo point again and saves the screen into ptr. A second Undo in a row
// changes nothing.
void undo();

}  // namespace zorbel
