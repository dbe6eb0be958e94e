#pragma once

#include <cstdint>

namespace zorbel {

// Raster changes made to the screen since the drawing was last loaded or
// cleared; while not 0 the screen no longer matches the object table.
extern int16_t bitwork;

}  // namespace zorbel
