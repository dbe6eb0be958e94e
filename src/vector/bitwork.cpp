#include "vector/bitwork.h"

namespace zorbel {

int16_t bitwork = 0;

}  // namespace zorbel
