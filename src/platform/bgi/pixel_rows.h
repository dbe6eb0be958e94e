// Rows of pixels (not part of the classic interface). Each call does for the
// pixels x .. x + count - 1 of row y exactly what the single-pixel calls do for
// each of them in turn, so loops over many pixels run over whole rows; a count
// of 0 or less does nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "platform/bgi/pixel_window.h"

namespace bgi {

// colours[i] = getpixel(x + i, y).
void read_pixel_row(int x, int y, int count, std::uint8_t* colours);
// putpixel(x + i, y, colours[i]).
void write_pixel_row(int x, int y, int count, const std::uint8_t* colours);
// putpixel(x + i, y, rule(getpixel(x + i, y))), for a rule of the level alone
// (given as a byte, which holds any level).
template <typename Rule>
void map_pixel_row(int x, int y, int count, Rule rule);

namespace detail {
// The indices i in [first, last] of 0 .. count - 1 for which x + i + origin
// lies in [lo, hi]; first > last when none do.
struct RowPart {
  int first, last;
};
inline RowPart row_part(int x, int count, int origin, int lo, int hi) {
  const std::int64_t start = std::int64_t{x} + origin;
  const std::int64_t first = std::max<std::int64_t>(0, lo - start);
  const std::int64_t last = std::min<std::int64_t>(count - 1, hi - start);
  if (first > last) {
    return {1, 0};
  }
  return {static_cast<int>(first), static_cast<int>(last)};
}
inline bool row_in(int y, int origin, int lo, int hi) {
  const std::int64_t sy = std::int64_t{y} + origin;
  return sy >= lo && sy <= hi;
}
// Pixel x + first of row y, which lies on the screen.
inline std::uint8_t* pixel_at(int x, int first, int y) {
  const PixelWindow& w = pixel_window;
  const std::int64_t sx = std::int64_t{x} + w.origin_x + first, sy = std::int64_t{y} + w.origin_y;
  return reinterpret_cast<std::uint8_t*>(w.pixels) + sy * kScreenWidth + sx;
}
}  // namespace detail

inline void read_pixel_row(int x, int y, int count, std::uint8_t* colours) {
  const detail::PixelWindow& w = detail::pixel_window;
  if (count <= 0) {
    return;
  }
  std::memset(colours, 0, static_cast<std::size_t>(count));
  if (!detail::row_in(y, w.origin_y, 0, kScreenHeight - 1)) {
    return;
  }
  const detail::RowPart part = detail::row_part(x, count, w.origin_x, 0, kScreenWidth - 1);
  if (part.first <= part.last) {
    std::memcpy(colours + part.first, detail::pixel_at(x, part.first, y),
                static_cast<std::size_t>(part.last - part.first + 1));
  }
}

inline void write_pixel_row(int x, int y, int count, const std::uint8_t* colours) {
  detail::PixelWindow& w = detail::pixel_window;
  if (count <= 0) {
    return;
  }
  w.changed = true;
  if (!detail::row_in(y, w.origin_y, w.top, w.bottom)) {
    return;
  }
  const detail::RowPart part = detail::row_part(x, count, w.origin_x, w.left, w.right);
  if (part.first > part.last) {
    return;
  }
  std::uint8_t* row = detail::pixel_at(x, part.first, y);
  const std::uint8_t* from = colours + part.first;
  const int n = part.last - part.first + 1;
  for (int i = 0; i < n; ++i) {
    row[i] = static_cast<std::uint8_t>(from[i] & 15);
  }
}

template <typename Rule>
inline void map_pixel_row(int x, int y, int count, Rule rule) {
  detail::PixelWindow& w = detail::pixel_window;
  if (count <= 0) {
    return;
  }
  w.changed = true;
  if (!detail::row_in(y, w.origin_y, w.top, w.bottom)) {
    return;
  }
  const detail::RowPart part = detail::row_part(x, count, w.origin_x, w.left, w.right);
  if (part.first > part.last) {
    return;
  }
  std::uint8_t* row = detail::pixel_at(x, part.first, y);
  const int n = part.last - part.first + 1;
  for (int i = 0; i < n; ++i) {
    row[i] = static_cast<std::uint8_t>(rule(row[i]) & 15);
  }
}

}  // namespace bgi
