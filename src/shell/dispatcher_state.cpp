#include "shell/dispatcher.h"

signed char temp4 = 0;
char* vtemp1 = nullptr;
