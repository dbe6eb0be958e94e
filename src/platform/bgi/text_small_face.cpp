// The small font's face at sizes 1 to 4: letters drawn on whole pixels, five
// rows high (descenders one row lower), so that tiny labels stay legible
// where scaled strokes would merge into blots.
#include <cstring>

#include "platform/bgi/text_fonts.h"

namespace bgi::detail {

namespace {

// One glyph per character from the space to '~': its rows from the top, '|'
// between them, '#' for ink. A glyph is as wide as its rows; one column of
// space follows it.
constexpr const char* kGlyphs[] = {
    "...|...|...|...|...",            // 32
    "#|#|#|.|#",                      // 33 !
    "#.#|#.#|...|...|...",            // 34 quote
    "#.#|###|#.#|###|#.#",            // 35 #
    ".##|##.|###|.##|##.",            // 36 $
    "#.#|..#|.#.|#..|#.#",            // 37 %
    ".#.|#.#|.#.|#.#|.##",            // 38 &
    "#|#|.|.|.",                      // 39 apostrophe
    ".#|#.|#.|#.|.#",                 // 40 (
    "#.|.#|.#|.#|#.",                 // 41 )
    "...|#.#|.#.|#.#|...",            // 42 *
    "...|.#.|###|.#.|...",            // 43 +
    "..|..|..|..|.#|#.",              // 44 ,
    "...|...|###|...|...",            // 45 -
    ".|.|.|.|#",                      // 46 .
    "..#|..#|.#.|#..|#..",            // 47 /
    "###|#.#|#.#|#.#|###",            // 48 0
    ".#.|##.|.#.|.#.|###",            // 49 1
    "###|..#|###|#..|###",            // 50 2
    "###|..#|.##|..#|###",            // 51 3
    "#.#|#.#|###|..#|..#",            // 52 4
    "###|#..|###|..#|###",            // 53 5
    "###|#..|###|#.#|###",            // 54 6
    "###|..#|..#|.#.|.#.",            // 55 7
    "###|#.#|###|#.#|###",            // 56 8
    "###|#.#|###|..#|###",            // 57 9
    ".|#|.|#|.",                      // 58 :
    "..|.#|..|.#|#.",                 // 59 ;
    "..#|.#.|#..|.#.|..#",            // 60 <
    "...|###|...|###|...",            // 61 =
    "#..|.#.|..#|.#.|#..",            // 62 >
    "###|..#|.#.|...|.#.",            // 63 ?
    ".#.|#.#|###|#..|.##",            // 64 @
    ".#.|#.#|###|#.#|#.#",            // 65 A
    "##.|#.#|##.|#.#|##.",            // 66 B
    ".##|#..|#..|#..|.##",            // 67 C
    "##.|#.#|#.#|#.#|##.",            // 68 D
    "###|#..|##.|#..|###",            // 69 E
    "###|#..|##.|#..|#..",            // 70 F
    ".##|#..|#.#|#.#|.##",            // 71 G
    "#.#|#.#|###|#.#|#.#",            // 72 H
    "###|.#.|.#.|.#.|###",            // 73 I
    "..#|..#|..#|#.#|.#.",            // 74 J
    "#.#|#.#|##.|#.#|#.#",            // 75 K
    "#..|#..|#..|#..|###",            // 76 L
    "#...#|##.##|#.#.#|#...#|#...#",  // 77 M
    "#..#|##.#|#.##|#..#|#..#",       // 78 N
    ".#.|#.#|#.#|#.#|.#.",            // 79 O
    "##.|#.#|##.|#..|#..",            // 80 P
    ".#.|#.#|#.#|##.|.##",            // 81 Q
    "##.|#.#|##.|#.#|#.#",            // 82 R
    ".##|#..|.#.|..#|##.",            // 83 S
    "###|.#.|.#.|.#.|.#.",            // 84 T
    "#.#|#.#|#.#|#.#|###",            // 85 U
    "#.#|#.#|#.#|#.#|.#.",            // 86 V
    "#...#|#...#|#.#.#|##.##|#...#",  // 87 W
    "#.#|#.#|.#.|#.#|#.#",            // 88 X
    "#.#|#.#|.#.|.#.|.#.",            // 89 Y
    "###|..#|.#.|#..|###",            // 90 Z
    "##|#.|#.|#.|##",                 // 91 [
    "#..|#..|.#.|..#|..#",            // 92 backslash
    "##|.#|.#|.#|##",                 // 93 ]
    ".#.|#.#|...|...|...",            // 94 ^
    "...|...|...|...|###",            // 95 _
    "#.|.#|..|..|..",                 // 96 `
    "...|.##|#.#|#.#|.##",            // 97 a
    "#..|##.|#.#|#.#|##.",            // 98 b
    "...|.##|#..|#..|.##",            // 99 c
    "..#|.##|#.#|#.#|.##",            // 100 d
    "...|.#.|###|#..|.##",            // 101 e
    "..#|.#.|###|.#.|.#.",            // 102 f
    "...|.##|#.#|.##|..#|##.",        // 103 g
    "#..|##.|#.#|#.#|#.#",            // 104 h
    "#|.|#|#|#",                      // 105 i
    ".#|..|.#|.#|.#|#.",              // 106 j
    "#..|#.#|##.|##.|#.#",            // 107 k
    "#.|#.|#.|#.|.#",                 // 108 l
    ".....|####.|#.#.#|#.#.#|#.#.#",  // 109 m
    "...|##.|#.#|#.#|#.#",            // 110 n
    "...|.#.|#.#|#.#|.#.",            // 111 o
    "...|##.|#.#|#.#|##.|#..",        // 112 p
    "...|.##|#.#|#.#|.##|..#",        // 113 q
    "...|#.#|##.|#..|#..",            // 114 r
    "...|.##|##.|..#|##.",            // 115 s
    ".#.|###|.#.|.#.|.##",            // 116 t
    "...|#.#|#.#|#.#|###",            // 117 u
    "...|#.#|#.#|#.#|.#.",            // 118 v
    ".....|#...#|#...#|#.#.#|.#.#.",  // 119 w
    "...|#.#|.#.|.#.|#.#",            // 120 x
    "...|#.#|#.#|.##|..#|##.",        // 121 y
    "...|###|..#|.#.|###",            // 122 z
    ".##|.#.|##.|.#.|.##",            // 123 {
    "#|#|#|#|#|#",                    // 124 |
    "##.|.#.|.##|.#.|##.",            // 125 }
    "...|.##|##.|...|...",            // 126 ~
};

constexpr int kFirstCode = 32;
constexpr int kGlyphCount = static_cast<int>(sizeof kGlyphs / sizeof kGlyphs[0]);
constexpr int kCapRows = 5;

// Characters the face lacks take the space's width and draw nothing.
const char* glyph_of(unsigned char code) {
  const int index = code - kFirstCode;
  return kGlyphs[index >= 0 && index < kGlyphCount ? index : 0];
}

int glyph_width(const char* glyph) {
  return static_cast<int>(std::strcspn(glyph, "|"));
}

bool has_glyph(unsigned char code) {
  return code > kFirstCode && code - kFirstCode < kGlyphCount;
}

}  // namespace

int small_face_text_width(const char* text) {
  int width = 0;
  for (const char* c = text; *c; ++c) {
    width += glyph_width(glyph_of(static_cast<unsigned char>(*c))) + 1;
  }
  return width;
}

// The capitals sit in the middle of the box, which is 5 to 7 rows high.
void small_face_text_pixels(const char* text, const TextBox& box, bool vertical,
                            const std::function<void(std::int64_t x, std::int64_t y)>& pixel) {
  const std::int64_t box_height = vertical ? box.width : box.height;
  const std::int64_t first_row = (box_height - kCapRows) / 2;
  std::int64_t pen = 0;
  for (const char* c = text; *c; ++c) {
    const auto code = static_cast<unsigned char>(*c);
    const char* glyph = glyph_of(code);
    const int width = glyph_width(glyph);
    if (has_glyph(code)) {
      std::int64_t row = first_row;
      std::int64_t column = 0;
      for (const char* p = glyph; *p; ++p) {
        if (*p == '|') {
          ++row;
          column = 0;
          continue;
        }
        if (*p == '#') {
          if (vertical) {
            pixel(box.left + row, box.top + box.height - 1 - (pen + column));
          } else {
            pixel(box.left + pen + column, box.top + row);
          }
        }
        ++column;
      }
    }
    pen += width + 1;
  }
}

void draw_small_face_text(const ClipRect& clip, const char* text, const TextBox& box, bool vertical,
                          int colour) {
  small_face_text_pixels(text, box, vertical,
                         [&](std::int64_t x, std::int64_t y) { plot(clip, x, y, colour); });
}

}  // namespace bgi::detail
