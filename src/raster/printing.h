// Print: the drawing, redrawn from the object table on a cleared screen, sent
// to the printer LPT1 as an Epson ESC/P 8-dot bit image of the whole screen.
#pragma once

namespace zorbel {

// ESC "1", then 60 bands of ESC "*" 4 128 2, 640 column bytes (bit 7 the
// band's top row; a dot for every colour but the background 0) and CR LF:
// 38,822 bytes whatever the drawing. Each band shows in negative on the
// screen while it is sent. Nothing is sent when the printer cannot be opened.
void printa();

}  // namespace zorbel
