#pragma once

namespace zorbel {

// The Coordinates command: shows the mouse position in grid units while the
// left button is held; a right click ends it.
void coord();

}  // namespace zorbel
