#include "vector/pen.h"

namespace zorbel {

int16_t x = 0;
int16_t y = 0;

}  // namespace zorbel
