/*
 * Holds the menu loop's shared state; set_start_values() assigns these same values again.
 */
#include "shell/menus.h"

namespace zorbel {

int16_t velox = 0;
int16_t temp8 = 1;
int16_t temp9 = 0;
char conv[10] = {};

}  // namespace zorbel
