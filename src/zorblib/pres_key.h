#pragma once

namespace zorbel {

// Waits for a left mouse click (despite the name, not a key).
void Pres_Key();

}  // namespace zorbel
