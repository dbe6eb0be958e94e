// The palette: sixteen entries, each an EGA colour value 0..63, and the
// colour each value shows (the DAC). Pixels keep their numbers; the host and
// the PNG show the entries' colours.
#include <climits>

#include "platform/bgi/screen_state.h"

namespace bgi {
namespace detail {

namespace {

constexpr Palette kDefaultPalette = {
    kColours,
    {EGA_BLACK, EGA_BLUE, EGA_GREEN, EGA_CYAN, EGA_RED, EGA_MAGENTA, EGA_BROWN, EGA_LIGHTGRAY,
     EGA_DARKGRAY, EGA_LIGHTBLUE, EGA_LIGHTGREEN, EGA_LIGHTCYAN, EGA_LIGHTRED, EGA_LIGHTMAGENTA,
     EGA_YELLOW, EGA_WHITE}};

// A six-bit DAC level as eight bits (63 is 255).
std::uint8_t dac_level(int value) {
  const int six = (value & 0xFF) >> 2;
  return static_cast<std::uint8_t>((six << 2) | (six >> 4));
}

void update_shown() {
  Screen& s = screen();
  for (int n = 0; n < kColours; ++n) {
    s.shown[static_cast<std::size_t>(n)] =
        s.dac[static_cast<std::size_t>(s.palette_entries[static_cast<std::size_t>(n)] & 63)];
  }
  mark_changed();
}

}  // namespace

void reset_palette() {
  Screen& s = screen();
  s.dac = default_dac();
  s.palette_entries = kDefaultEntries;
  s.bk_shown = BLACK;
  update_shown();
}

}  // namespace detail

using detail::screen;

const std::array<Rgb, kColours>& shown_palette() {
  return screen().shown;
}

void getpalette(Palette* palette) {
  if (palette == nullptr) {
    return;
  }
  palette->size = kColours;
  for (int n = 0; n < kColours; ++n) {
    palette->colors[n] =
        static_cast<signed char>(screen().palette_entries[static_cast<std::size_t>(n)]);
  }
}

const Palette& getdefaultpalette() {
  return detail::kDefaultPalette;
}

int getpalettesize() {
  return kColours;
}

void setpalette(int colornum, int color) {
  if (colornum < 0 || colornum >= kColours) {
    detail::set_result(grError);
    return;
  }
  screen().palette_entries[static_cast<std::size_t>(colornum)] = color & 63;
  detail::update_shown();
}

void setallpalette(const Palette& palette) {
  for (int n = 0; n < kColours && n < palette.size; ++n) {
    if (palette.colors[n] != -1) {
      screen().palette_entries[static_cast<std::size_t>(n)] = palette.colors[n] & 63;
    }
  }
  detail::update_shown();
}

// As on VGA, the number names the DAC register: the colour of EGA value
// colornum, which colour number colornum shows only while its entry holds
// that value (in the default palette: 0 to 5 and 7).
void setrgbpalette(int colornum, int red, int green, int blue) {
  if (colornum < 0 || colornum >= kColours) {
    detail::set_result(grError);
    return;
  }
  screen().dac[static_cast<std::size_t>(colornum)] = {
      detail::dac_level(red), detail::dac_level(green), detail::dac_level(blue)};
  detail::update_shown();
}

int nearest_colour(int red, int green, int blue) {
  int best = 0;
  long best_distance = LONG_MAX;
  for (int n = 0; n < kColours; ++n) {
    const Rgb& c = screen().shown[static_cast<std::size_t>(n)];
    const long dr = c.r - (red & 0xFF), dg = c.g - (green & 0xFF), db = c.b - (blue & 0xFF);
    const long distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best = n;
      best_distance = distance;
    }
  }
  return best;
}

// Entry 0 shows the colour of the number's entry (the default black for 0).
void setbkcolor(int colour) {
  detail::Screen& s = screen();
  s.bk_shown = colour & 15;
  s.palette_entries[0] =
      s.bk_shown == BLACK ? EGA_BLACK : s.palette_entries[static_cast<std::size_t>(s.bk_shown)];
  detail::update_shown();
}

int getbkcolor() {
  return screen().bk_shown;
}

}  // namespace bgi
