#include "editing/undo.h"

#include <optional>

#include "vector/drawing.h"
#include "zorblib/backing_store.h"

namespace zorbel {

namespace {

// One step only: the drawing beside the undo screen, nothing older.
std::optional<Drawing> kept;

}  // namespace

void keep_drawing_state() {
  kept = drawing;
}

void undo() {
  restore_schermo(ptr1);
  if (kept) {
    drawing = *kept;
  }
  salva_schermo(ptr1);
  salva_schermo(ptr);
}

}  // namespace zorbel
