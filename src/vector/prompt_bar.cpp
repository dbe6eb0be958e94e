#include "vector/prompt_bar.h"

#include <cctype>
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

int16_t atol_low16(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) {
    ++p;
  }
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  // Unsigned arithmetic wraps like a 32-bit long and keeps every low bit.
  uint32_t value = 0;
  while (*p >= '0' && *p <= '9') {
    value = value * 10u + static_cast<uint32_t>(*p - '0');
    ++p;
  }
  if (negative) {
    value = 0u - value;
  }
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}
