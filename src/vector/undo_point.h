// The undo point: the screen a command starts from, saved into ptr1, and the
// drawing that screen was drawn from, kept beside it. One step only.
#pragma once

#include <optional>

#include "vector/drawing.h"

namespace zorbel {

// Saves the screen into ptr1 and keeps `drawing` as it stands beside it.
void mark_undo_point();

// The drawing kept at the last undo point; none before the first.
const std::optional<Drawing>& undo_kept_drawing();

}  // namespace zorbel
