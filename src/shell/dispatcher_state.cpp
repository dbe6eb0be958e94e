#include "shell/dispatcher.h"

namespace zorbel {

signed char temp4 = 0;

}  // namespace zorbel
