// Straight lines, the pen and rectangles.
#include <algorithm>
#include <cstdlib>

#include "platform/bgi/screen_state.h"

namespace bgi {
namespace detail {

namespace {

// floor(a / b) for b > 0.
std::int64_t floor_div(__int128 a, __int128 b) {
  __int128 q = a / b;
  if ((a % b != 0) && (a < 0)) {
    --q;
  }
  return static_cast<std::int64_t>(q);
}

}  // namespace

// Walks the major axis only over the part of the line that can reach the
// clip, and steps the minor coordinate b = b1 + floor(((a - a1) * 2 db + da)
// / 2 da) (the nearest pixel, halves upwards) by its remainder, so a line
// between far-away points costs no more than one across the clip. Both
// directions give the same pixels.
void draw_line_screen(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, int colour) {
  const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  std::int64_t a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
  std::int64_t a2 = x_major ? x2 : y2, b2 = x_major ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const std::int64_t da = a2 - a1;
  const std::int64_t db = b2 - b1;
  const std::int64_t lo = x_major ? clip.left : clip.top;
  const std::int64_t hi = x_major ? clip.right : clip.bottom;
  const std::int64_t from = std::max(a1, lo);
  const std::int64_t to = std::min(a2, hi);
  if (from > to) {
    return;
  }
  if (da == 0) {
    plot(clip, from, b1, colour);  // a single point: both axes agree
    return;
  }
  // |db| <= da, so one step moves the remainder by at most one whole
  // denominator.
  const std::int64_t denominator = 2 * da, step = 2 * db;
  const __int128 numerator = __int128{2} * (from - a1) * db + da;
  const std::int64_t quotient = floor_div(numerator, denominator);
  std::int64_t b = b1 + quotient;
  auto remainder = static_cast<std::int64_t>(numerator - __int128{quotient} * denominator);
  for (std::int64_t a = from; a <= to; ++a) {
    if (x_major) {
      plot(clip, a, b, colour);
    } else {
      plot(clip, b, a, colour);
    }
    remainder += step;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++b;
    } else if (remainder < 0) {
      remainder += denominator;
      --b;
    }
  }
}

}  // namespace detail

using detail::screen;

void line(int x1, int y1, int x2, int y2) {
  detail::draw_line_screen(detail::active_clip(), detail::to_screen_x(x1), detail::to_screen_y(y1),
                           detail::to_screen_x(x2), detail::to_screen_y(y2), screen().colour);
  detail::mark_changed();
}

void moveto(int x, int y) {
  screen().pen_x = x;
  screen().pen_y = y;
}

void lineto(int x, int y) {
  line(screen().pen_x, screen().pen_y, x, y);
  moveto(x, y);
}

int getx() {
  return screen().pen_x;
}
int gety() {
  return screen().pen_y;
}

void rectangle(int left, int top, int right, int bottom) {
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(right, bottom, left, bottom);
  line(left, bottom, left, top);
}

}  // namespace bgi
