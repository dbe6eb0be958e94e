#include "zorblib/scratch.h"

namespace zorbel {

int16_t a = 0;
int16_t b = 0;

}  // namespace zorbel
