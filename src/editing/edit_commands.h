// Point to... and Delete, two commands of the Edit menu that draw no shape.
#pragma once

namespace zorbel {

// Point to...: the new pen position typed in the prompt bar, stored as an "m"
// record (grid units) and taken as the pen. Nothing is drawn; ptr1 stays.
void move();

// Delete: while the left button is held, a ring of radius 5 blackens the
// screen under the cursor; the right button ends it. The table is not changed,
// so the screen now holds raster work (bitwork + 1). Refused with the grid shown.
void cancel();

}  // namespace zorbel
