// The point operations: each pixel's colour number is taken as its level and
// replaced by a rule of that level alone. 0 done, -1 / -2 refused.
#pragma once

#include <cstdint>

namespace zorbel {

// The working area: rows 16 .. getmaxy() - 21, columns 0 .. getmaxx() - 1.
inline constexpr int kWorkTop = 16;
int work_row_bound();     // getmaxy() - 20, exclusive
int work_column_bound();  // getmaxx(), exclusive

// 0 below `limit`, 15 from it up; -1 when limit > 15.
int16_t binarizza1(int16_t limit);
// 15 strictly between the limits, else 0; -1 when limit > limit2 or either > 15.
int16_t binarizza2(int16_t limit, int16_t limit2);
// Adds `shift` (clamped to 0..15) over columns first_col..col_bound - 1 and
// rows first_row..row_bound - 1; -1 when the shift is beyond +-15.
int16_t sliding(int16_t first_row, int16_t first_col, int16_t row_bound, int16_t col_bound,
                int16_t shift);
// Keeps levels below `limit`, turns the others into 15 - c; -1 when limit is
// outside 0..15.
int16_t complemento(int16_t limit);

// The prompted ones. -1: grid shown (the sliding ones) or limit refused
// (complemento_liv); -2: shift refused.
int16_t sliding_glob(int16_t flag);
int16_t sliding_par(int16_t flag);
int16_t complemento_liv();

}  // namespace zorbel
