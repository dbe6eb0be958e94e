// What the drawing calls would put on the screen, as shapes rather than
// pixels, for writers of pictures in other forms (not part of the classic
// interface): the rows of a fill pattern and the strokes of a text.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bgi {

// The 8 rows of a fill pattern, the high bit leftmost (USER_FILL: the pattern
// set by setfillpattern). Pixel (x, y) of the screen takes bit 7 - x % 8 of
// row y % 8: the set bits show the fill colour, the others the background.
std::array<std::uint8_t, 8> fill_pattern_bits(int pattern);

// What outtextxy(x, y, textstring) would draw in the current text settings,
// as shapes in screen coordinates, drawing nothing: a stroke font's strokes
// (polylines; a stroke of one point is a dot), the 8 x 8 font's pixels as
// squares of square_side pixels (the character size) by their top-left corner.
struct ScreenPoint {
  std::int64_t x, y;
};
struct TextShapes {
  std::vector<std::vector<ScreenPoint>> strokes;
  std::vector<ScreenPoint> squares;
  int square_side = 1;
};
TextShapes text_shapes(int x, int y, const char* textstring);

}  // namespace bgi
