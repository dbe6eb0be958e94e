// Text settings and placement: the box of a string and its justification.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/text_fonts.h"

namespace bgi {

using detail::screen;

namespace {

bool is_stroke_font(int font) {
  return font >= TRIPLEX_FONT && font <= GOTHIC_FONT;
}

// The box's start along one axis for a justification: 0 at the start, 1 at
// the centre, 2 at the end.
std::int64_t justify(std::int64_t at, std::int64_t extent, int how) {
  switch (how) {
    case 1:
      return at - extent / 2;
    case 2:
      return at - extent;
    default:
      return at;
  }
}

}  // namespace

void settextstyle(int font, int direction, int charsize) {
  detail::TextSettings& t = screen().text;
  t.user_size = false;
  t.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  t.size = std::clamp(charsize, 1, 10);
  if (font == DEFAULT_FONT) {
    t.font = DEFAULT_FONT;
    return;
  }
  if (!is_stroke_font(font)) {
    detail::set_result(grInvalidFontNum);
    t.font = DEFAULT_FONT;
    return;
  }
  const int loaded = detail::load_stroke_font(font);
  if (loaded != grOk) {
    detail::set_result(loaded);
    t.font = DEFAULT_FONT;
    return;
  }
  t.font = font;
}

void setusercharsize(int multx, int divx, int multy, int divy) {
  if (multx <= 0 || divx <= 0 || multy <= 0 || divy <= 0) {
    detail::set_result(grError);
    return;
  }
  // Bounded as size 10 is bounded a hundred times over, so that no text's
  // box overflows its numbers.
  constexpr double kLargest = 400;
  detail::TextSettings& t = screen().text;
  t.user_x = std::min(kLargest, static_cast<double>(multx) / divx);
  t.user_y = std::min(kLargest, static_cast<double>(multy) / divy);
}

void settextstyle_user_size(int font, int direction) {
  settextstyle(font, direction, 4);
  detail::TextSettings& t = screen().text;
  if (is_stroke_font(t.font)) {
    t.user_size = true;
  } else {
    t.size = 1;
  }
}

TextSettingsInfo gettextsettings() {
  const detail::TextSettings& t = screen().text;
  return {t.font, t.direction, t.user_size ? USER_CHAR_SIZE : t.size, t.horiz, t.vert};
}

void settextjustify(int horiz, int vert) {
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    detail::set_result(grError);
    return;
  }
  screen().text.horiz = horiz;
  screen().text.vert = vert;
}

int textwidth(const char* textstring) {
  if (textstring == nullptr) {
    return 0;
  }
  const detail::TextSettings& t = screen().text;
  if (is_stroke_font(t.font)) {
    return detail::stroke_text_width(t.font, textstring, t.size);
  }
  return detail::bitmap_text_width(textstring, t.size);
}

int textheight(const char* textstring) {
  const detail::TextSettings& t = screen().text;
  if (is_stroke_font(t.font)) {
    return detail::stroke_text_height(t.font, t.size);
  }
  return detail::bitmap_text_height(t.size);
}

namespace {

// Horizontal justification places the box along x and vertical along y, in
// both directions: for vertical text (reading upwards) BOTTOM_TEXT puts the
// string's start at y and TOP_TEXT its end.
detail::TextBox text_box(int x, int y, const char* textstring) {
  const detail::TextSettings& t = screen().text;
  const bool vertical = t.direction == VERT_DIR;
  const std::int64_t along = textwidth(textstring);
  const std::int64_t across = textheight(textstring);
  detail::TextBox box{};
  box.width = vertical ? across : along;
  box.height = vertical ? along : across;
  box.left = justify(detail::to_screen_x(x), box.width, t.horiz);
  // BOTTOM_TEXT is 0 and TOP_TEXT 2: the reverse of the order justify() takes.
  box.top = justify(detail::to_screen_y(y), box.height, 2 - t.vert);
  return box;
}

}  // namespace

void outtextxy(int x, int y, const char* textstring) {
  if (textstring == nullptr) {
    return;
  }
  const detail::TextSettings& t = screen().text;
  const bool vertical = t.direction == VERT_DIR;
  const detail::TextBox box = text_box(x, y, textstring);
  const detail::ClipRect clip = detail::active_clip();
  if (is_stroke_font(t.font)) {
    detail::draw_stroke_text(clip, t.font, textstring, box, t.size, vertical, screen().colour);
  } else {
    detail::draw_bitmap_text(clip, textstring, box, t.size, vertical, screen().colour);
  }
  detail::mark_changed();
}

TextShapes text_shapes(int x, int y, const char* textstring) {
  TextShapes shapes;
  if (textstring == nullptr) {
    return shapes;
  }
  const detail::TextSettings& t = screen().text;
  const bool vertical = t.direction == VERT_DIR;
  const detail::TextBox box = text_box(x, y, textstring);
  if (is_stroke_font(t.font)) {
    detail::stroke_text_shapes(
        t.font, textstring, box, t.size, vertical,
        [&](const std::vector<ScreenPoint>& stroke) { shapes.strokes.push_back(stroke); },
        [&](std::int64_t px, std::int64_t py) {
          shapes.squares.push_back({px, py});
        });
  } else {
    shapes.square_side = t.size;
    detail::bitmap_text_squares(textstring, box, t.size, vertical,
                                [&](std::int64_t left, std::int64_t top) {
                                  shapes.squares.push_back({left, top});
                                });
  }
  return shapes;
}

// Moves the pen past the string only for horizontal, left-justified text; a
// pen that would pass the last int stops there.
void outtext(const char* textstring) {
  detail::Screen& s = screen();
  outtextxy(s.pen_x, s.pen_y, textstring);
  if (textstring != nullptr && s.text.direction == HORIZ_DIR && s.text.horiz == LEFT_TEXT) {
    const std::int64_t past = static_cast<std::int64_t>(s.pen_x) + textwidth(textstring);
    s.pen_x = static_cast<int>(std::clamp<std::int64_t>(past, INT_MIN, INT_MAX));
  }
}

}  // namespace bgi
