// The screen, its settings, the viewport and single pixels.
#include <algorithm>
#include <cstring>

#include "platform/bgi/screen_access.h"
#include "platform/bgi/screen_state.h"
#include "platform/bgi/test_hooks.h"
#include "platform/bgi/text_fonts.h"

namespace bgi {
namespace detail {

Screen the_screen;
constinit PixelWindow pixel_window = {the_screen.pixels.data(), 0,   0, 0, 0, kScreenWidth - 1,
                                      kScreenHeight - 1,        true};

void sync_pixel_window() {
  const ClipRect c = active_clip();
  const Viewport& v = screen().viewport;
  pixel_window = {screen().pixels.data(), v.left, v.top, c.left, c.top, c.right, c.bottom,
                  pixel_window.changed};
}

void reset_settings() {
  Screen& s = screen();
  s.colour = WHITE;
  s.bkcolour = BLACK;
  s.fill_style = SOLID_FILL;
  s.fill_colour = WHITE;
  s.user_pattern.fill(0xFF);
  s.viewport = Viewport{};
  s.viewport.bottom = s.rows - 1;
  sync_pixel_window();
  s.text = TextSettings{};
  reset_palette();
  s.line = LineStyle{};
  s.write_mode = COPY_PUT;
  s.last_arc = ArcCoords{};
  s.aspect_x = 10000;
  s.aspect_y = 10000;
  s.pen_x = 0;
  s.pen_y = 0;
}

ClipRect active_clip() {
  const Viewport& v = screen().viewport;
  if (v.clip) {
    return {v.left, v.top, v.right, v.bottom};
  }
  return {0, 0, kScreenWidth - 1, screen().rows - 1};
}

void set_result(int code) {
  screen().result = code;
}

}  // namespace detail

using detail::screen;

void cleardevice() {
  detail::Screen& s = screen();
  std::memset(s.bytes(), s.bkcolour, s.pixels.size());
  s.pen_x = 0;
  s.pen_y = 0;
  detail::mark_changed();
}

void setviewport(int left, int top, int right, int bottom, int clip) {
  if (left < 0 || top < 0 || right > kScreenWidth - 1 || bottom > screen().rows - 1 ||
      left > right || top > bottom) {
    detail::set_result(grError);
    return;
  }
  detail::Screen& s = screen();
  s.viewport = {left, top, right, bottom, clip != 0};
  detail::sync_pixel_window();
  s.pen_x = 0;
  s.pen_y = 0;
}

ViewportSettings getviewsettings() {
  const detail::Viewport& v = screen().viewport;
  return {v.left, v.top, v.right, v.bottom, v.clip ? 1 : 0};
}

void clearviewport() {
  detail::Screen& s = screen();
  const detail::Viewport& v = s.viewport;
  for (int y = v.top; y <= v.bottom; ++y) {
    std::memset(s.bytes() + static_cast<std::size_t>(y) * kScreenWidth + v.left, s.bkcolour,
                static_cast<std::size_t>(v.right - v.left + 1));
  }
  s.pen_x = 0;
  s.pen_y = 0;
  detail::mark_changed();
}

int getmaxx() {
  return kScreenWidth - 1;
}
int getmaxy() {
  return screen().rows - 1;
}
int getmaxcolor() {
  return kColours - 1;
}

void setcolor(int colour) {
  screen().colour = colour & 15;
}
int getcolor() {
  return screen().colour;
}

const std::array<Rgb, kColours>& palette() {
  static const std::array<Rgb, kColours> colours = {{
      {0x00, 0x00, 0x00},
      {0x00, 0x00, 0xAA},
      {0x00, 0xAA, 0x00},
      {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00},
      {0xAA, 0x00, 0xAA},
      {0xAA, 0x55, 0x00},
      {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55},
      {0x55, 0x55, 0xFF},
      {0x55, 0xFF, 0x55},
      {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55},
      {0xFF, 0x55, 0xFF},
      {0xFF, 0xFF, 0x55},
      {0xFF, 0xFF, 0xFF},
  }};
  return colours;
}

const std::uint8_t* screen_pixels() {
  return screen().bytes();
}

const std::uint8_t* visual_pixels() {
  detail::Screen& s = screen();
  if (s.visual_page == s.active_page) {
    return s.bytes();
  }
  return reinterpret_cast<const std::uint8_t*>(
      s.page_store[static_cast<std::size_t>(s.visual_page)].data());
}

int shown_rows() {
  return screen().rows;
}

ShownPicture shown_picture() {
  return {visual_pixels(), shown_palette()};
}

bool take_changed() {
  const bool was = detail::pixel_window.changed;
  detail::pixel_window.changed = false;
  return was;
}

void reset_for_tests() {
  detail::Screen& s = screen();
  detail::reset_settings();
  s.pixels.fill(detail::Pixel{});
  detail::pixel_window.changed = true;
  s.result = grOk;
  s.active = false;
  s.text_mode = false;
  detail::set_mode(VGA, VGAHI);
  s.driver_path.clear();
  s.hooks = DisplayHooks{};
  s.display_error = grOk;
  s.display_detail.clear();
  detail::reset_stroke_fonts();
}

}  // namespace bgi
