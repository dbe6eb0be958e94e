// Fill styles, filled rectangles and three-dimensional bars.
#include <algorithm>
#include <cstring>

#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/screen_state.h"

namespace bgi {
namespace detail {

namespace {

// The classic 8 x 8 patterns, one byte per row, the high bit leftmost.
// They are anchored to the screen: pixel (x, y) takes bit 7 - x % 8 of row
// y % 8.
constexpr std::array<std::array<std::uint8_t, 8>, USER_FILL> kPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SLASH_FILL
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BKSLASH_FILL
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
}};

}  // namespace

const std::array<std::uint8_t, 8>& current_pattern() {
  const Screen& s = screen();
  if (s.fill_style == USER_FILL) {
    return s.user_pattern;
  }
  return kPatterns[static_cast<std::size_t>(s.fill_style)];
}

void paint_pattern_run(std::uint8_t* row, int x1, int x2, const std::uint8_t (&colours)[8]) {
  int x = x1;
  for (; x <= x2 && (x & 7) != 0; ++x) {
    row[x] = colours[x & 7];
  }
  if (x2 - x >= 63) {
    // Whole blocks of 64 pixels from one block of the pattern's colours.
    std::uint8_t block[64];
    for (int i = 0; i < 64; ++i) {
      block[i] = colours[i & 7];
    }
    for (; x + 63 <= x2; x += 64) {
      std::memcpy(row + x, block, 64);
    }
  }
  for (; x + 7 <= x2; x += 8) {
    std::memcpy(row + x, colours, 8);
  }
  for (; x <= x2; ++x) {
    row[x] = colours[x & 7];
  }
}

namespace {

// memset for the short rows of most rectangles, without the call: stores of
// 16 bytes, the last one overlapping, or of 8 and 4 for shorter rows.
inline void set_bytes(std::uint8_t* to, std::uint8_t value, std::size_t n) {
  if (n >= 16) {
#ifdef ZORBEL_NO_SIMD
    std::memset(to, value, n);
#else
    typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));
    const Bytes16 v = Bytes16{} + value;
    for (std::size_t i = 0; i + 16 <= n; i += 16) {
      std::memcpy(to + i, &v, 16);
    }
    std::memcpy(to + n - 16, &v, 16);
#endif
  } else if (n >= 8) {
    const std::uint64_t v = 0x0101010101010101ull * value;
    std::memcpy(to, &v, 8);
    std::memcpy(to + n - 8, &v, 8);
  } else if (n >= 4) {
    const std::uint32_t v = 0x01010101u * value;
    std::memcpy(to, &v, 4);
    std::memcpy(to + n - 4, &v, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      to[i] = value;
    }
  }
}

}  // namespace

void fill_span(int y, int x1, int x2) {
  Screen& s = screen();
  std::uint8_t* row = s.bytes() + static_cast<std::size_t>(y) * kScreenWidth;
  const std::uint8_t bits = current_pattern()[static_cast<std::size_t>(y & 7)];
  const auto fg = static_cast<std::uint8_t>(s.fill_colour);
  const auto bg = static_cast<std::uint8_t>(s.bkcolour);
  if (bits == 0xFF || bits == 0x00) {
    set_bytes(row + x1, bits ? fg : bg, static_cast<std::size_t>(x2 - x1 + 1));
    return;
  }
  std::uint8_t colours[8];
  for (int i = 0; i < 8; ++i) {
    colours[i] = ((bits >> (7 - i)) & 1) ? fg : bg;
  }
  paint_pattern_run(row, x1, x2, colours);
}

SpanPainter::SpanPainter() : pixels_(screen().bytes()) {
  const Screen& s = screen();
  const auto fg = static_cast<std::uint8_t>(s.fill_colour);
  const auto bg = static_cast<std::uint8_t>(s.bkcolour);
  for (int phase = 0; phase < 8; ++phase) {
    const std::uint8_t bits = current_pattern()[static_cast<std::size_t>(phase)];
    for (int i = 0; i < 8; ++i) {
      colours_[phase][i] = ((bits >> (7 - i)) & 1) ? fg : bg;
    }
    for (int i = 0; i < 24; ++i) {
      repeated_[phase][i] = colours_[phase][i & 7];
    }
    std::memcpy(&group_[phase], colours_[phase], 8);
    solid_[phase] = bits == 0xFF || bits == 0x00;
  }
}

namespace {

// For each byte of bits, eight bytes of 0xFF where the bit is set, in the
// order of the bits (so x + i takes bit i); and the masks of the first n of
// eight bytes.
struct ByteMasks {
  std::uint64_t of[256];
  std::uint64_t first[9];
  ByteMasks() {
    for (int b = 0; b < 256; ++b) {
      std::uint8_t bytes[8];
      for (int i = 0; i < 8; ++i) {
        bytes[i] = ((b >> i) & 1) ? 0xFF : 0x00;
      }
      std::memcpy(&of[b], bytes, 8);
    }
    for (int n = 0; n <= 8; ++n) {
      first[n] = of[(1 << n) - 1];
    }
  }
};
const ByteMasks byte_masks;

// Sets the first n (at most 8) bytes of `to` to those of `from`, by one
// load and one store of eight bytes.
void blend8(std::uint8_t* to, const std::uint8_t* from, int n) {
  std::uint64_t old, fresh;
  std::memcpy(&old, to, 8);
  std::memcpy(&fresh, from, 8);
  const std::uint64_t mask = byte_masks.first[n];
  const std::uint64_t blended = (old & ~mask) | (fresh & mask);
  std::memcpy(to, &blended, 8);
}

}  // namespace

void SpanPainter::paint(int y, int x1, int x2) const {
  std::uint8_t* r = row(y);
  const int n = x2 - x1 + 1;
  if (n <= 16) {
    const std::uint8_t* colours = colours_from(y, x1);
    if (x1 + 16 <= kScreenWidth) {
      // Eight bytes at a time; the bytes past x2 are stored as they were.
      blend8(r + x1, colours, std::min(n, 8));
      if (n > 8) {
        blend8(r + x1 + 8, colours + 8, n - 8);
      }
      return;
    }
    for (int i = 0; i < n; ++i) {
      r[x1 + i] = colours[i];
    }
  } else if (solid_[y & 7]) {
    std::memset(r + x1, colours_[y & 7][0], static_cast<std::size_t>(n));
  } else {
    paint_pattern_run(r, x1, x2, colours_[y & 7]);
  }
}

void SpanPainter::paint_rows(int top, int bottom) const {
  bool one_colour = true;
  for (int phase = 0; phase < 8; ++phase) {
    one_colour = one_colour && solid_[phase] && colours_[phase][0] == colours_[0][0];
  }
  const std::size_t row_bytes = kScreenWidth;
  if (one_colour) {
    std::memset(row(top), colours_[0][0], static_cast<std::size_t>(bottom - top + 1) * row_bytes);
    return;
  }
  // Eight rows hold the whole pattern; the rest are copies of rows above.
  int done = 0;
  for (; done < 8 && top + done <= bottom; ++done) {
    paint(top + done, 0, kScreenWidth - 1);
  }
  while (top + done <= bottom) {
    const int rows = std::min(done, bottom - top - done + 1);
    std::memcpy(row(top + done), row(top), static_cast<std::size_t>(rows) * row_bytes);
    done += rows;
  }
}

void SpanPainter::paint_bits(int y, int word, std::uint64_t bits) const {
  std::uint8_t* group =
      pixels_ + static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(word) * 64;
  if (bits == ~std::uint64_t{0}) {
    paint(y, word * 64, word * 64 + 63);
    return;
  }
  const std::uint64_t colours = group_[y & 7];
  for (; bits != 0; bits >>= 8, group += 8) {
    const auto byte = static_cast<std::uint8_t>(bits);
    if (byte == 0) {
      continue;
    }
    const std::uint64_t mask = byte_masks.of[byte];
    std::uint64_t old;
    std::memcpy(&old, group, 8);
    const std::uint64_t blended = (old & ~mask) | (colours & mask);
    std::memcpy(group, &blended, 8);
  }
}

void fill_rect_screen(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
  }
  if (y1 > y2) {
    std::swap(y1, y2);
  }
  const std::int64_t left = std::max<std::int64_t>(x1, clip.left);
  const std::int64_t right = std::min<std::int64_t>(x2, clip.right);
  const std::int64_t top = std::max<std::int64_t>(y1, clip.top);
  const std::int64_t bottom = std::min<std::int64_t>(y2, clip.bottom);
  if (left > right) {
    return;
  }
  // fill_span's work, with the pattern's rows looked up once for the whole
  // rectangle.
  Screen& s = screen();
  const std::array<std::uint8_t, 8>& pattern = current_pattern();
  const auto fg = static_cast<std::uint8_t>(s.fill_colour);
  const auto bg = static_cast<std::uint8_t>(s.bkcolour);
  const auto n = static_cast<std::size_t>(right - left + 1);
  std::uint8_t* row = s.bytes() + static_cast<std::size_t>(top) * kScreenWidth;
  for (std::int64_t y = top; y <= bottom; ++y, row += kScreenWidth) {
    const std::uint8_t bits = pattern[static_cast<std::size_t>(y & 7)];
    if (bits == 0xFF || bits == 0x00) {
      set_bytes(row + left, bits ? fg : bg, n);
      continue;
    }
    std::uint8_t colours[8];
    for (int i = 0; i < 8; ++i) {
      colours[i] = ((bits >> (7 - i)) & 1) ? fg : bg;
    }
    paint_pattern_run(row, static_cast<int>(left), static_cast<int>(right), colours);
  }
}

}  // namespace detail

using detail::screen;

void setfillstyle(int pattern, int colour) {
  if (pattern < EMPTY_FILL || pattern > USER_FILL) {
    detail::set_result(grError);
    return;
  }
  screen().fill_style = pattern;
  screen().fill_colour = colour & 15;
}

void setfillpattern(const std::array<std::uint8_t, 8>& pattern, int colour) {
  screen().user_pattern = pattern;
  screen().fill_style = USER_FILL;
  screen().fill_colour = colour & 15;
}

int getfillpattern_style() {
  return screen().fill_style;
}
int getfillcolor() {
  return screen().fill_colour;
}
std::array<std::uint8_t, 8> getfillpattern() {
  return screen().user_pattern;
}

std::array<std::uint8_t, 8> fill_pattern_bits(int pattern) {
  if (pattern == USER_FILL) {
    return screen().user_pattern;
  }
  if (pattern < EMPTY_FILL || pattern > USER_FILL) {
    return {};
  }
  return detail::kPatterns[static_cast<std::size_t>(pattern)];
}

void bar(int left, int top, int right, int bottom) {
  detail::fill_rect_screen(detail::active_clip(), detail::to_screen_x(left),
                           detail::to_screen_y(top), detail::to_screen_x(right),
                           detail::to_screen_y(bottom));
  detail::mark_changed();
}

// The front face is filled and outlined; the depth runs up and to the right
// at 45 degrees (the pixels are square).
void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
  if (left > right) {
    std::swap(left, right);
  }
  if (top > bottom) {
    std::swap(top, bottom);
  }
  bar(left, top, right, bottom);
  rectangle(left, top, right, bottom);
  if (depth == 0) {
    return;
  }
  const detail::ClipRect clip = detail::active_clip();
  const int colour = screen().colour;
  const std::int64_t l = detail::to_screen_x(left), r = detail::to_screen_x(right);
  const std::int64_t t = detail::to_screen_y(top), b = detail::to_screen_y(bottom);
  const std::int64_t d = depth;
  detail::draw_line_in_style(clip, r, b, r + d, b - d, colour);
  detail::draw_line_in_style(clip, r + d, b - d, r + d, t - d, colour);
  if (topflag) {
    detail::draw_line_in_style(clip, r, t, r + d, t - d, colour);
    detail::draw_line_in_style(clip, l, t, l + d, t - d, colour);
    detail::draw_line_in_style(clip, l + d, t - d, r + d, t - d, colour);
  }
}

}  // namespace bgi
