// The two kinds of font behind outtextxy. Internal to the graphics library.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/screen_state.h"

namespace bgi::detail {

// The 8 x 8 font in code page 437 order (generated at build time).
extern const std::uint8_t kFont8x8[256][8];

// Where a string lands: its box in screen coordinates. For vertical text the
// box is the rotated one (as wide as the font is tall).
struct TextBox {
  std::int64_t left, top, width, height;
};

int bitmap_text_width(const char* text, int size);
int bitmap_text_height(int size);
void draw_bitmap_text(const ClipRect& clip, const char* text, const TextBox& box, int size,
                      bool vertical, int colour);

// The small font's pixel face, used up to this size.
constexpr int kSmallFaceLargestSize = 4;
int small_face_text_width(const char* text);
void draw_small_face_text(const ClipRect& clip, const char* text, const TextBox& box, bool vertical,
                          int colour);
// The pixels draw_small_face_text sets.
void small_face_text_pixels(const char* text, const TextBox& box, bool vertical,
                            const std::function<void(std::int64_t x, std::int64_t y)>& pixel);

// Forgets the loaded stroke fonts and restores the default directories.
void reset_stroke_fonts();

// Loads a stroke font on first use; returns grOk or the error to report.
int load_stroke_font(int font);
int stroke_text_width(int font, const char* text, int size);
int stroke_text_height(int font, int size);
// What draw_stroke_text draws: one call of stroke_out per stroke (a single
// point is a dot), or, for the small face, one call of pixel_out per pixel.
void stroke_text_shapes(int font, const char* text, const TextBox& box, int size, bool vertical,
                        const std::function<void(const std::vector<ScreenPoint>&)>& stroke_out,
                        const std::function<void(std::int64_t x, std::int64_t y)>& pixel_out);
// The squares of the pixels draw_bitmap_text sets, each size x size pixels.
void bitmap_text_squares(const char* text, const TextBox& box, int size, bool vertical,
                         const std::function<void(std::int64_t left, std::int64_t top)>& square);
void draw_stroke_text(const ClipRect& clip, int font, const char* text, const TextBox& box,
                      int size, bool vertical, int colour);

}  // namespace bgi::detail
