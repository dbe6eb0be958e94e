// Circular arcs ("a" records) and filled pie slices ("g" records) from typed
// values. A pie slice keeps the fill pattern and colour it was made with.
#pragma once

namespace zorbel {

void dis_arco();
void dis_angolo();

}  // namespace zorbel
