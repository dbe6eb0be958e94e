// Style: the fill patterns 0 to 11 shown one after another over the
// top-left quarter of the screen, each with its name.
#pragma once

namespace zorbel {

void mostra_stile();

}  // namespace zorbel
