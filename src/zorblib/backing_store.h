// The two screen backing stores, each the whole screen in four horizontal bands.
#pragma once

#include <cstdint>

namespace zorbel {

inline constexpr int kBands = 4;

extern void* ptr[kBands];   // the clean screen
extern void* ptr1[kBands];  // the screen before the last change (Undo's)

// Band working variables: hold the last band's values after a call.
extern int16_t ystart;
extern int16_t yend;
extern int16_t yincr;
extern int16_t block;

// Byte size of one band buffer: a full-width band of yincr + 1 rows.
uint32_t band_buffer_size();

// Allocates the eight band buffers (ptr[0], ptr1[0], ptr[1], ...); false when
// one cannot be had (the ones already allocated stay).
bool allocate_backing_stores();
void release_backing_stores();

void salva_schermo(void* const* buf);    // screen -> store
void restore_schermo(void* const* buf);  // store -> screen

}  // namespace zorbel
