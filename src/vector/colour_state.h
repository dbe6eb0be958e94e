// The fill patterns' names; the current colour and fill pattern are in
// `settings` (vector/settings.h).
#pragma once

#include "vector/settings.h"

namespace zorbel {

extern const char* const fname[13];

}  // namespace zorbel
