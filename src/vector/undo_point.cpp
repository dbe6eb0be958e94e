/*
 * Keeps a screen and a copy of the drawing taken at the same moment, each mark replacing the last.
 */
#include "vector/undo_point.h"

#include "zorblib/backing_store.h"

namespace zorbel {

namespace {

std::optional<Drawing> kept;

}  // namespace

void mark_undo_point() {
  salva_schermo(ptr1);
  kept = drawing;
}

const std::optional<Drawing>& undo_kept_drawing() {
  return kept;
}

}  // namespace zorbel
