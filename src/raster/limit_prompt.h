// The limit prompt of the raster commands: a panel over the prompt strip that
// asks for one number and leaves the strip exactly as it found it.
#pragma once

#include <cstdint>

namespace zorbel {

// The answers the raster commands' prompts keep between commands.
struct RasterLimits {
  int16_t limit = 0;   // the last limit entered
  int16_t limit2 = 0;  // the last second limit (Level Binary)

  bool operator==(const RasterLimits&) const = default;
};

extern RasterLimits raster_limits;

// The limits the program starts with.
void reset(RasterLimits& limits);

// The rectangle under the panel, both corners included.
inline constexpr int kStripLeft = 30;
inline constexpr int kStripTop = 440;
inline constexpr int kStripRight = 400;
inline constexpr int kStripBottom = 470;
inline constexpr int kStripWidth = kStripRight - kStripLeft + 1;   // 371
inline constexpr int kStripHeight = kStripBottom - kStripTop + 1;  // 31

// One colour number per pixel of the strip, column by column.
struct PromptStrip {
  uint8_t pixels[kStripWidth * kStripHeight];
};

void copy_prompt_strip(PromptStrip* strip);
void put_prompt_strip_back(const PromptStrip& strip);

// The frame in colour 3 (left as the drawing colour), then the bar.
void draw_prompt_panel();
// The bar alone: colour 0 outlined in the current drawing colour.
void redraw_prompt_bar();
// The text at (40, 450) in colour 3, left- and top-aligned.
void write_prompt_text(const char* text);

// The whole prompt: 8 x 8 font, strip copied, panel (with its frame only when
// `with_frame`), the question, the answer read at (300, 450), the strip put
// back, the answer converted.
int16_t ask_limit(const char* question, bool with_frame = true);

}  // namespace zorbel
