#include "raster/bitwork.h"

int16_t bitwork = 0;
