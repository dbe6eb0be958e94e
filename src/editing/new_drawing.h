// New: after a "Y" in its box, every record free, cont, pen and raster work 0.
#pragma once

namespace zorbel {

// The New command.
void novo();

// New's box and, on "Y", the cleared drawing; true when it was cleared. The Grid
// command goes on only then.
bool novo_confermato();

}  // namespace zorbel
