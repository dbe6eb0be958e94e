#include "raster/point_ops.h"

#include <algorithm>
#include <cstdint>

#include "platform/bgi/bgi.h"
#include "platform/bgi/pixel_rows.h"

namespace zorbel {

int work_row_bound() {
  return bgi::getmaxy() - 20;
}

int work_column_bound() {
  return bgi::getmaxx();
}

namespace {

// Replaces each pixel of rows first_row .. row_bound - 1 and columns
// first_col .. col_bound - 1 by the rule of its level. No pixel depends on
// another, so the area is worked row by row whatever order the rule's
// command gives.
template <typename Rule>
void map_area(int first_row, int first_col, int row_bound, int col_bound, Rule rule) {
  for (int y = first_row; y < row_bound; ++y) {
    bgi::map_pixel_row(first_col, y, col_bound - first_col, rule);
  }
}

}  // namespace

// The rules compare and add levels as bytes, which keeps the loops over a
// row sixteen pixels wide; each limit is first brought to the byte that
// gives the same answer for every level.

int16_t binarizza1(int16_t limit) {
  if (limit > 15) {
    return -1;
  }
  const auto low = static_cast<std::uint8_t>(std::max<int16_t>(limit, 0));  // c < limit
  map_area(kWorkTop, 0, work_row_bound(), work_column_bound(),
           [low](std::uint8_t c) -> std::uint8_t { return c < low ? 0 : 15; });
  return 0;
}

int16_t binarizza2(int16_t limit, int16_t limit2) {
  if (limit > limit2 || limit > 15 || limit2 > 15) {
    return -1;
  }
  // limit < c < limit2: c >= limit + 1 and c < limit2.
  const auto from = static_cast<std::uint8_t>(std::max(limit + 1, 0));
  const auto below = static_cast<std::uint8_t>(std::max<int16_t>(limit2, 0));
  map_area(
      kWorkTop, 0, work_row_bound(), work_column_bound(),
      [from, below](std::uint8_t c) -> std::uint8_t { return (c >= from && c < below) ? 15 : 0; });
  return 0;
}

int16_t sliding(int16_t first_row, int16_t first_col, int16_t row_bound, int16_t col_bound,
                int16_t shift) {
  if (shift > 15 || shift < -15) {
    return -1;
  }
  // c + shift limited to 0..15: a sum that stops at 255 or a difference
  // that stops at 0, then at most 15.
  const auto by = static_cast<std::uint8_t>(shift < 0 ? -shift : shift);
  if (shift >= 0) {
    map_area(first_row, first_col, row_bound, col_bound, [by](std::uint8_t c) -> std::uint8_t {
      const unsigned sum = static_cast<unsigned>(c) + by;
      return static_cast<std::uint8_t>(std::min(sum, 15u));
    });
  } else {
    map_area(first_row, first_col, row_bound, col_bound, [by](std::uint8_t c) -> std::uint8_t {
      const std::uint8_t down = c > by ? static_cast<std::uint8_t>(c - by) : 0;
      return std::min<std::uint8_t>(down, 15);
    });
  }
  return 0;
}

int16_t complemento(int16_t limit) {
  if (limit > 15 || limit < 0) {
    return -1;
  }
  const auto below = static_cast<std::uint8_t>(limit);
  map_area(kWorkTop, 0, work_row_bound(), work_column_bound(),
           [below](std::uint8_t c) -> std::uint8_t {
             return c < below ? c : static_cast<std::uint8_t>(15 - c);
           });
  return 0;
}

}  // namespace zorbel
