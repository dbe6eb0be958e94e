#include "editing/undo.h"

#include "vector/drawing.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

namespace zorbel {

void undo() {
  restore_schermo(ptr1);
  if (const std::optional<Drawing>& kept = undo_kept_drawing()) {
    drawing = *kept;
  }
  mark_undo_point();
  salva_schermo(ptr);
}

}  // namespace zorbel
