// Text in the 8 x 8 bitmap font, magnified n times at size n.
#include <cstring>

#include "platform/bgi/text_fonts.h"

namespace bgi::detail {

// Measures and renders strings in the bitmap font, either as clipped pixels on the screen or as a
// list of squares passed to a callback. Both renderers walk the same glyph bits and place them
// from the same TextBox, so a change to the layout of one must be made in the other too. The text
// must not be null.
int bitmap_text_width(const char* text, int size) {
  return static_cast<int>(std::strlen(text)) * 8 * size;
}

int bitmap_text_height(int size) {
  return 8 * size;
}

// Vertical text is turned a quarter turn counter-clockwise: it reads upwards
// from the box's bottom, the glyphs' tops facing left.
void draw_bitmap_text(const ClipRect& clip, const char* text, const TextBox& box, int size,
                      bool vertical, int colour) {
  const std::int64_t cell = 8 * size;
  const std::size_t length = std::strlen(text);
  for (std::size_t i = 0; i < length; ++i) {
    const std::int64_t along = static_cast<std::int64_t>(i) * cell;
    // Skip glyphs wholly outside the clip so long strings cost little.
    std::int64_t cell_left = box.left + along, cell_top = box.top;
    if (vertical) {
      cell_left = box.left;
      // Vertical text fills the box from its bottom: with height 16 and size 1, the first glyph's
      // cell starts 8 below the top and the second's at the top.
      cell_top = box.top + box.height - along - cell;
    }
    if (cell_left > clip.right || cell_left + cell - 1 < clip.left || cell_top > clip.bottom ||
        cell_top + cell - 1 < clip.top) {
      continue;
    }
    // Without the cast, bytes above 127 could give a negative index where char is signed.
    const std::uint8_t* glyph = kFont8x8[static_cast<unsigned char>(text[i])];
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        // The highest bit is the leftmost column.
        if (!((glyph[gy] >> (7 - gx)) & 1)) {
          continue;
        }
        for (int sy = 0; sy < size; ++sy) {
          for (int sx = 0; sx < size; ++sx) {
            if (vertical) {
              // Glyph rows run to the right and columns run upwards. The 1 is taken off because
              // top + height lies one past the last row.
              plot(clip, box.left + gy * size + sy,
                   box.top + box.height - 1 - (along + gx * size + sx), colour);
            } else {
              plot(clip, box.left + along + gx * size + sx, box.top + gy * size + sy, colour);
            }
          }
        }
      }
    }
  }
}

// Takes no clip, so squares off the screen are reported too; each set bit gives the top-left
// corner of a square with side size.
void bitmap_text_squares(const char* text, const TextBox& box, int size, bool vertical,
                         const std::function<void(std::int64_t left, std::int64_t top)>& square) {
  const std::int64_t cell = 8 * size;
  const std::size_t length = std::strlen(text);
  for (std::size_t i = 0; i < length; ++i) {
    const std::int64_t along = static_cast<std::int64_t>(i) * cell;
    const std::uint8_t* glyph = kFont8x8[static_cast<unsigned char>(text[i])];
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        if (!((glyph[gy] >> (7 - gx)) & 1)) {
          continue;
        }
        if (vertical) {
          // Uses gx + 1 because the corner wanted is the upper one: at size 2 and height 16, the
          // first column gives top + 14, covering the rows 14 and 15 that draw_bitmap_text plots.
          square(box.left + gy * size, box.top + box.height - along - (gx + 1) * size);
        } else {
          square(box.left + along + gx * size, box.top + gy * size);
        }
      }
    }
  }
}

}  // namespace bgi::detail
