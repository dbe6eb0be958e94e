#include "vector/prompt_bar.h"

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "zorblib/box.h"
#include "zorblib/input.h"

namespace {
constexpr int16_t kLeft = 30;
constexpr int16_t kTop = 440;
constexpr int16_t kRight = 600;
constexpr int16_t kBottom = 470;
constexpr int16_t kPromptX = 40;
constexpr int16_t kPromptY = 450;
constexpr int16_t kAnswerX = 350;
constexpr int16_t kAnswerY = 450;
constexpr int16_t kFrameColour = 3;
}  // namespace

void prompt_bar_open() {
  bgi::settextstyle(0, 0, 1);
  box(kLeft, kTop, kRight, kBottom, kFrameColour);
}

int16_t prompt_value(const char* prompt) {
  // The face takes the fill style in effect (the empty fill the dispatcher
  // leaves), the outline the drawing colour.
  bgi::bar3d(kLeft, kTop, kRight, kBottom, 0, 1);
  bgi::outtextxy(kPromptX, kPromptY, prompt);
  vtemp1 = input(kAnswerX, kAnswerY);
  return atol_low16(vtemp1);
}
