// The one screen and every setting the drawing calls share. Internal to the
// graphics library.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/bgi/screen_access.h"

namespace bgi::detail {

// A rectangle in screen coordinates, both corners included.
struct ClipRect {
  int left, top, right, bottom;
};

struct Viewport {
  int left = 0, top = 0, right = kScreenWidth - 1, bottom = kScreenHeight - 1;
  bool clip = true;
};

struct TextSettings {
  int font = DEFAULT_FONT;
  int direction = HORIZ_DIR;
  int size = 1;
  int horiz = LEFT_TEXT;
  int vert = TOP_TEXT;
  // setusercharsize's scales of the stroke fonts over their size 4, taken
  // while user_size is set (settextstyle's size USER_CHAR_SIZE).
  bool user_size = false;
  double user_x = 1, user_y = 1;
};

struct LineStyle {
  int style = SOLID_LINE;
  unsigned pattern = 0xFFFF;  // bit 15 first along the line
  int thickness = NORM_WIDTH;
};

using Page = std::array<Pixel, kScreenWidth * kScreenHeight>;

// The default palette: the EGA colour value of each number.
inline constexpr std::array<int, kColours> kDefaultEntries = {
    EGA_BLACK,    EGA_BLUE,         EGA_GREEN,    EGA_CYAN,      EGA_RED,        EGA_MAGENTA,
    EGA_BROWN,    EGA_LIGHTGRAY,    EGA_DARKGRAY, EGA_LIGHTBLUE, EGA_LIGHTGREEN, EGA_LIGHTCYAN,
    EGA_LIGHTRED, EGA_LIGHTMAGENTA, EGA_YELLOW,   EGA_WHITE};

// rgbRGB: the upper-case bit gives two thirds of the channel, the lower-case
// one a third.
constexpr Rgb ega_rgb(int value) {
  auto channel = [value](int high_bit, int low_bit) {
    return static_cast<std::uint8_t>(((value >> high_bit) & 1) * 0xAA +
                                     ((value >> low_bit) & 1) * 0x55);
  };
  return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

constexpr std::array<Rgb, 64> default_dac() {
  std::array<Rgb, 64> dac{};
  for (int v = 0; v < 64; ++v) {
    dac[static_cast<std::size_t>(v)] = ega_rgb(v);
  }
  return dac;
}

constexpr std::array<Rgb, kColours> default_shown() {
  std::array<Rgb, kColours> shown{};
  for (std::size_t n = 0; n < shown.size(); ++n) {
    shown[n] = ega_rgb(kDefaultEntries[n]);
  }
  return shown;
}

struct Screen {
  // The active page: read and written as bytes everywhere but in the inline
  // pixel calls. The other pages wait in page_store.
  Page pixels{};
  std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels.data()); }
  int colour = WHITE;
  int bkcolour = BLACK;  // the number clears write: always 0
  int bk_shown = BLACK;  // setbkcolor's number, whose colour entry 0 shows
  int fill_style = SOLID_FILL;
  int fill_colour = WHITE;
  std::array<std::uint8_t, 8> user_pattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  Viewport viewport;
  TextSettings text;
  LineStyle line;
  int write_mode = COPY_PUT;  // of the straight lines
  ArcCoords last_arc{};
  int aspect_x = 10000, aspect_y = 10000;
  int pen_x = 0, pen_y = 0;  // viewport coordinates
  int result = grOk;
  bool active = false;
  bool text_mode = false;  // restorecrtmode's, until setgraphmode
  int driver = VGA, mode = VGAHI;
  int rows = kScreenHeight;  // of the mode
  int pages = 2, active_page = 0, visual_page = 0;
  std::array<Page, kMaxPages> page_store{};
  unsigned stored_pages = 0;  // bit p: page_store[p] was ever written
  std::array<int, kColours> palette_entries = kDefaultEntries;  // EGA colour values
  std::array<Rgb, 64> dac = default_dac();                      // the colour of each value
  std::array<Rgb, kColours> shown = default_shown();
  std::string driver_path;
  DisplayHooks hooks;
  int display_error = grOk;  // the code the display's open() gave last
  std::string display_detail;
};

extern Screen the_screen;
inline Screen& screen() {
  return the_screen;
}

// Puts the drawing settings back to their start values (not the pixels).
void reset_settings();
// The default palette in the entries and the DAC, and the colours shown.
void reset_palette();

// grOk for a driver and mode initgraph starts (DETECT takes any mode), else
// its refusal.
int driver_refusal(int driver, int mode);

// The mode's size and pages, page 0 active and shown, every page cleared
// (the settings are the caller's).
void set_mode(int driver, int mode);

// Where drawing may land: the viewport when its clip flag is set, else the
// whole screen.
ClipRect active_clip();

// Viewport coordinates to screen coordinates (64-bit so no sum overflows).
inline std::int64_t to_screen_x(std::int64_t x) {
  return x + screen().viewport.left;
}
inline std::int64_t to_screen_y(std::int64_t y) {
  return y + screen().viewport.top;
}

inline bool inside(const ClipRect& c, std::int64_t x, std::int64_t y) {
  return x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
}

// Sets one pixel given in screen coordinates if it lies inside the clip.
inline void plot(const ClipRect& c, std::int64_t x, std::int64_t y, int colour) {
  if (inside(c, x, y)) {
    screen().bytes()[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] =
        static_cast<std::uint8_t>(colour & 15);
  }
}

inline void mark_changed() {
  pixel_window.changed = true;
}

// Brings the inline pixel calls' copy of the viewport up to date; every
// change of the viewport calls it.
void sync_pixel_window();

// A line between two points in screen coordinates, both ends included,
// clipped; the work is bounded by the clip's size whatever the ends are.
void draw_line_screen(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, int colour);

// The same as a 16-bit pattern (bit 15 at the first end), three pixels wide
// across the major axis when thick, xor-ed onto the screen or copied.
void draw_line_with(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, int colour, unsigned pattern, bool thick, bool xor_mode);
// The same in the line style and write mode: every straight line of the
// classic calls.
void draw_styled_line_screen(const ClipRect& clip, std::int64_t x1, std::int64_t y1,
                             std::int64_t x2, std::int64_t y2, int colour);
// True while lines are solid, one pixel wide and copied (draw_line_screen
// then draws what the styled one would).
bool plain_lines();
// draw_line_screen while lines are plain, else draw_styled_line_screen.
void draw_line_in_style(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                        std::int64_t y2, int colour);

// Fills [x1, x2] of screen row y with the current fill style (already
// clipped by the caller).
void fill_span(int y, int x1, int x2);

// Sets row[x1 .. x2] to the eight colours repeated, pixel x taking
// colours[x & 7].
void paint_pattern_run(std::uint8_t* row, int x1, int x2, const std::uint8_t (&colours)[8]);

// The current fill style made ready for many spans (the flood fill): the
// colours of each of the pattern's eight rows worked out once.
class SpanPainter {
 public:
  SpanPainter();
  // Like fill_span.
  void paint(int y, int x1, int x2) const;
  // Paints the pixels x = 64 * word + i of row y whose bit i is set.
  void paint_bits(int y, int word, std::uint64_t bits) const;
  // Paints whole rows top..bottom (a clip as wide as the screen).
  void paint_rows(int top, int bottom) const;
  // The colours of pixels x .. x + 15 of row y.
  const std::uint8_t* colours_from(int y, int x) const { return repeated_[y & 7] + (x & 7); }

 private:
  std::uint8_t* row(int y) const { return pixels_ + static_cast<std::size_t>(y) * kScreenWidth; }

  std::uint8_t* pixels_;
  std::uint8_t colours_[8][8];
  std::uint8_t repeated_[8][24];  // colours_ three times over
  std::uint64_t group_[8];        // colours_ as one word, for eight pixels at once
  bool solid_[8];
};

// Fills the rectangle (screen coordinates, any corner order) with the
// current fill style, clipped.
void fill_rect_screen(const ClipRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2);

// The 8 pattern bytes of the current fill style (EMPTY_FILL: all clear).
const std::array<std::uint8_t, 8>& current_pattern();

void set_result(int code);

}  // namespace bgi::detail
