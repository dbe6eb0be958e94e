#include "shell/menus.h"

int16_t velox = 0;
int16_t temp8 = 1;
int16_t temp9 = 0;
int16_t imouse = 0;
int16_t jmouse = 0;
char conv[10] = {};
