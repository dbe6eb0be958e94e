// Dinamic editing: a handle on every stored object; grabbing one hands the
// object to its own drawing command in edit mode, which re-places it in its
// record (cont unchanged). The right button ends it with the drawing redrawn.
#pragma once

namespace zorbel {

void editing();

}  // namespace zorbel
