#include "vector/prompt_bar.h"

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "zorblib/box.h"
#include "zorblib/input.h"

namespace zorbel {

namespace {
constexpr int16_t kPromptX = 40;
constexpr int16_t kPromptY = 450;
constexpr int16_t kAnswerX = 350;
constexpr int16_t kAnswerY = 450;
constexpr int16_t kFrameColour = 3;
}  // namespace

void prompt_bar_open(int16_t right) {
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  box(kPromptBarLeft, kPromptBarTop, right, kPromptBarBottom, kFrameColour);
}

void prompt_bar_show(const char* prompt, int16_t right) {
  // The face takes the fill style in effect (the empty fill the dispatcher
  // leaves), the outline the drawing colour.
  bgi::bar3d(kPromptBarLeft, kPromptBarTop, right, kPromptBarBottom, 0, 1);
  if (prompt != nullptr) {
    bgi::outtextxy(kPromptX, kPromptY, prompt);
  }
}

int16_t prompt_value(const char* prompt) {
  prompt_bar_show(prompt);
  return read_number(kAnswerX, kAnswerY);
}

}  // namespace zorbel
