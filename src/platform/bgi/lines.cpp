// Straight lines in their styles, the pen and rectangles.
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
    // The remainder fits; the product on the way to it may not.
    return {quotient, static_cast<std::int64_t>(numerator - __int128{quotient} * denominator)};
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

// A line on its axes: a along the longer one, from its lower end a1 to a2,
// b along the other; [from, to] the part of a that can reach the clip
// (empty when from > to); first the a of the line's first end (x1, y1).
struct LineAxes {
  bool x_major;
  std::int64_t a1, b1, a2, b2, da, db, from, to, first;
};

inline LineAxes line_axes(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                          std::int64_t y2) {
  LineAxes l{};
  l.x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  l.a1 = l.x_major ? x1 : y1;
  l.b1 = l.x_major ? y1 : x1;
  l.a2 = l.x_major ? x2 : y2;
  l.b2 = l.x_major ? y2 : x2;
  l.first = l.a1;
  if (l.a1 > l.a2) {
    std::swap(l.a1, l.a2);
    std::swap(l.b1, l.b2);
  }
  l.da = l.a2 - l.a1;
  l.db = l.b2 - l.b1;
  l.from = std::max(l.a1, l.x_major ? std::int64_t{clip.left} : std::int64_t{clip.top});
  l.to = std::min(l.a2, l.x_major ? std::int64_t{clip.right} : std::int64_t{clip.bottom});
  return l;
}

// The walk of draw_line_screen for the styled lines: visit(x, y, step,
// x_major) gets every pixel whose major coordinate lies in the clip, step
// counting from the line's first end (x1, y1), each pixel to be checked
// against the clip by the visitor.
template <typename Visit>
void walk_line(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
               std::int64_t y2, Visit visit) {
  const LineAxes l = line_axes(clip, x1, y1, x2, y2);
  if (l.from > l.to) {
    return;
  }
  const bool x_major = l.x_major;
  const std::int64_t a1 = l.a1, b1 = l.b1, da = l.da, db = l.db;
  const std::int64_t from = l.from, to = l.to;
  const std::int64_t first = l.first;
  if (da == 0) {
    visit(x_major ? from : b1, x_major ? b1 : from, std::int64_t{0}, x_major);
    return;
  }
  const std::int64_t denominator = 2 * da, step = 2 * db;
  const WalkStart start = walk_start(from - a1, db, da);
  std::int64_t b = b1 + start.quotient;
  std::int64_t remainder = start.remainder;
  for (std::int64_t a = from; a <= to; ++a) {
    const std::int64_t along = a >= first ? a - first : first - a;
    if (x_major) {
      visit(a, b, along, true);
    } else {
      visit(b, a, along, false);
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
  const LineAxes l = line_axes(clip, x1, y1, x2, y2);
  if (l.from > l.to) {
    return;
  }
  const bool x_major = l.x_major;
  const std::int64_t a1 = l.a1, b1 = l.b1, a2 = l.a2, b2 = l.b2, da = l.da, db = l.db;
  const std::int64_t from = l.from, to = l.to;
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

// The pattern's bit 15 is the line's first pixel; a thick line is three
// lines side by side across its major axis.
void draw_line_with(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, int colour, unsigned pattern, bool thick, bool xor_mode) {
  if (pattern == 0xFFFF && !xor_mode) {
    // Solid and copied: the plain line's fast walk, once or three times.
    draw_line_screen(clip, x1, y1, x2, y2, colour);
    if (thick) {
      const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
      const std::int64_t dx = x_major ? 0 : 1, dy = x_major ? 1 : 0;
      draw_line_screen(clip, x1 - dx, y1 - dy, x2 - dx, y2 - dy, colour);
      draw_line_screen(clip, x1 + dx, y1 + dy, x2 + dx, y2 + dy, colour);
    }
    return;
  }
  std::uint8_t* const pixels = screen().bytes();
  const auto value = static_cast<std::uint8_t>(colour & 15);
  auto put = [&](std::int64_t x, std::int64_t y) {
    if (!inside(clip, x, y)) {
      return;
    }
    std::uint8_t& p =
        pixels[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
    p = xor_mode ? static_cast<std::uint8_t>(p ^ value) : value;
  };
  walk_line(clip, x1, y1, x2, y2,
            [&](std::int64_t x, std::int64_t y, std::int64_t along, bool x_major) {
              if (((pattern >> (15 - (along & 15))) & 1u) == 0) {
                return;
              }
              put(x, y);
              if (thick) {
                put(x_major ? x : x - 1, x_major ? y - 1 : y);
                put(x_major ? x : x + 1, x_major ? y + 1 : y);
              }
            });
}

void draw_styled_line_screen(const ClipRect& clip, std::int64_t x1, std::int64_t y1,
                             std::int64_t x2, std::int64_t y2, int colour) {
  const Screen& s = screen();
  draw_line_with(clip, x1, y1, x2, y2, colour, s.line.pattern, s.line.thickness == THICK_WIDTH,
                 s.write_mode == XOR_PUT);
}

bool plain_lines() {
  const Screen& s = screen();
  return s.line.pattern == 0xFFFF && s.line.thickness == NORM_WIDTH && s.write_mode == COPY_PUT;
}

void draw_line_in_style(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                        std::int64_t y2, int colour) {
  if (plain_lines()) {
    draw_line_screen(clip, x1, y1, x2, y2, colour);
  } else {
    draw_styled_line_screen(clip, x1, y1, x2, y2, colour);
  }
}

}  // namespace detail

using detail::screen;

void line(int x1, int y1, int x2, int y2) {
  const detail::ClipRect clip = detail::active_clip();
  const std::int64_t sx1 = detail::to_screen_x(x1), sy1 = detail::to_screen_y(y1);
  const std::int64_t sx2 = detail::to_screen_x(x2), sy2 = detail::to_screen_y(y2);
  detail::draw_line_in_style(clip, sx1, sy1, sx2, sy2, screen().colour);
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

namespace {

constexpr unsigned kStylePatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};  // SOLID .. DASHED_LINE

}  // namespace

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
  if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE ||
      (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
    detail::set_result(grError);
    return;
  }
  detail::LineStyle& style = screen().line;
  style.style = linestyle;
  style.pattern = linestyle == USERBIT_LINE ? (upattern & 0xFFFF)
                                            : kStylePatterns[static_cast<std::size_t>(linestyle)];
  style.thickness = thickness;
}

LineSettings getlinesettings() {
  const detail::LineStyle& style = screen().line;
  return {style.style, style.pattern, style.thickness};
}

void setwritemode(int mode) {
  if (mode != COPY_PUT && mode != XOR_PUT) {
    detail::set_result(grError);
    return;
  }
  screen().write_mode = mode;
}

void moverel(int dx, int dy) {
  moveto(static_cast<int>(static_cast<unsigned>(screen().pen_x) + static_cast<unsigned>(dx)),
         static_cast<int>(static_cast<unsigned>(screen().pen_y) + static_cast<unsigned>(dy)));
}

void linerel(int dx, int dy) {
  const int x = screen().pen_x, y = screen().pen_y;
  moverel(dx, dy);
  line(x, y, screen().pen_x, screen().pen_y);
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
