// Straight lines, the pen and rectangles.
#include <algorithm>
#include <cstdlib>

#include "platform/bgi/screen_state.h"

namespace bgi {
namespace detail {

namespace {

// floor(a / b) for b > 0.
template <typename Wide>
std::int64_t floor_div(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && (a < 0)) {
    --q;
  }
  return static_cast<std::int64_t>(q);
}

// The start of the minor coordinate's walk: b1 + floor(numerator /
// denominator) and the remainder, with numerator = 2 (from - a1) db + da.
// On the screen the numerator fits 64 bits, whose division is far cheaper;
// lines between far-away points take 128 bits.
struct WalkStart {
  std::int64_t quotient, remainder;
};

WalkStart walk_start(std::int64_t along, std::int64_t db, std::int64_t da) {
  const std::int64_t denominator = 2 * da;
  if (along == 0) {  // a line that starts inside the clip: da / 2 da
    return {0, da};
  }
  std::int64_t product = 0, numerator = 0;
  if (!__builtin_mul_overflow(along, 2 * db, &product) &&
      !__builtin_add_overflow(product, da, &numerator)) {
    const std::int64_t quotient = floor_div(numerator, denominator);
    return {quotient, numerator - quotient * denominator};
  }
  const __int128 wide = __int128{2} * along * db + da;
  const std::int64_t quotient = floor_div<__int128>(wide, denominator);
  return {quotient, static_cast<std::int64_t>(wide - __int128{quotient} * denominator)};
}

// The walk over [from, to] of the major axis of a line that the clip cuts,
// each pixel checked (kept out of line: a line wholly inside needs none of it).
[[gnu::noinline]] void walk_clipped(const ClipRect& clip, bool x_major, std::int64_t along,
                                    std::int64_t b1, std::int64_t from, std::int64_t to,
                                    std::int64_t da, std::int64_t db, int colour) {
  const std::int64_t denominator = 2 * da, step = 2 * db;
  const WalkStart start = walk_start(along, db, da);
  std::int64_t b = b1 + start.quotient;
  std::int64_t remainder = start.remainder;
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
  const std::int64_t minor_lo = x_major ? clip.top : clip.left;
  const std::int64_t minor_hi = x_major ? clip.bottom : clip.right;
  if (from == a1 && to == a2 && std::min(b1, b2) >= minor_lo && std::max(b1, b2) <= minor_hi) {
    // Wholly inside the clip (a stroke of a text, most lines): the same walk
    // by a pointer into the screen, no pixel checked.
    const auto width = static_cast<std::ptrdiff_t>(kScreenWidth);
    std::uint8_t* pixel = screen().bytes() + (x_major ? b1 * width + a1 : a1 * width + b1);
    const std::ptrdiff_t next_a = x_major ? 1 : width, next_b = x_major ? width : 1;
    const auto value = static_cast<std::uint8_t>(colour & 15);
    std::int64_t remainder = da;
    *pixel = value;
    for (std::int64_t n = da; n > 0; --n) {
      pixel += next_a;
      remainder += step;
      if (remainder >= denominator) {
        remainder -= denominator;
        pixel += next_b;
      } else if (remainder < 0) {
        remainder += denominator;
        pixel -= next_b;
      }
      *pixel = value;
    }
    return;
  }
  walk_clipped(clip, x_major, from - a1, b1, from, to, da, db, colour);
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
