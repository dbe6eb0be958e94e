// What the inline pixel calls (getpixel and putpixel in bgi.h, the row calls
// in pixel_rows.h) work on. Per-pixel loops call them hundreds of thousands of
// times, so they are inline over this copy of what they need, which the
// library keeps in step with the viewport: its origin, the rectangle putpixel
// may write (screen coordinates, the viewport when it clips, else the screen)
// and the "changed" mark. The screen's pixels have a type of their own so that
// the compiler knows a pixel store changes none of these fields and keeps them
// in registers across a loop. Not for use outside the library.
#pragma once

#include <cstdint>

namespace bgi::detail {

enum class Pixel : std::uint8_t {};

struct PixelWindow {
  Pixel* pixels;
  int origin_x, origin_y;
  int left, top, right, bottom;
  bool changed;
};

extern PixelWindow pixel_window;

}  // namespace bgi::detail
