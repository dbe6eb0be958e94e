// The Grid command (a new drawing on a range and approximation typed in) and
// the Grid Off / Grid On switch.
#pragma once

namespace zorbel {

void griglia();

// Hides the grid (the drawing is drawn again alone) or shows it again (refused
// with message 3 while the screen holds raster work).
void grid_switch();

}  // namespace zorbel
