#include "raster/limit_prompt.h"

#include "platform/bgi/bgi.h"
#include "vector/prompt_bar.h"
#include "zorblib/box.h"
#include "zorblib/input.h"

namespace zorbel {

RasterLimits raster_limits;

void reset(RasterLimits& limits) {
  limits = RasterLimits{};
}

void copy_prompt_strip(PromptStrip* strip) {
  int k = 0;
  for (int x = kStripLeft; x <= kStripRight; ++x) {
    for (int y = kStripTop; y <= kStripBottom; ++y) {
      strip->pixels[k++] = static_cast<uint8_t>(bgi::getpixel(x, y));
    }
  }
}

void put_prompt_strip_back(const PromptStrip& strip) {
  int k = 0;
  for (int x = kStripLeft; x <= kStripRight; ++x) {
    for (int y = kStripTop; y <= kStripBottom; ++y) {
      bgi::putpixel(x, y, strip.pixels[k++]);
    }
  }
}

void draw_prompt_panel() {
  box(kStripLeft, kStripTop, kStripRight, kStripBottom, 3);
  redraw_prompt_bar();
}

void redraw_prompt_bar() {
  prompt_bar_show(nullptr, kStripRight);
}

void write_prompt_text(const char* text) {
  bgi::setcolor(3);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::outtextxy(40, 450, text);
}

int16_t ask_limit(const char* question, bool with_frame) {
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  PromptStrip strip;
  copy_prompt_strip(&strip);
  if (with_frame) {
    draw_prompt_panel();
  } else {
    redraw_prompt_bar();
  }
  write_prompt_text(question);
  const int16_t answer = read_number(300, 450);
  put_prompt_strip_back(strip);
  return answer;
}

}  // namespace zorbel
