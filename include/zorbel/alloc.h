/* ZORBEL graphics: the classic far heap, which is the one heap here. */
#ifndef ZORBEL_ALLOC_H
#define ZORBEL_ALLOC_H

#include "classic_extras.h"

#define farmalloc(nbytes) malloc(nbytes)
#define farcalloc(nunits, unitsz) calloc((nunits), (unitsz))
#define farrealloc(block, nbytes) realloc((block), (nbytes))
#define farfree(block) free(block)

#endif
