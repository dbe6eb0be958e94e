// The prompt bar: typed values asked one after another in the strip at
// (30, 440)-(600, 470), above the status bar.
//
// A command that takes typed values:
//   prompt_bar_open();
//   comando[cont].x1 = prompt_value("Insert X coordinate of point NO.1: ");
//   comando[cont].y1 = prompt_value("Insert Y coordinate of pont NO.1: ");
//   ...
// then restores ptr to remove the bar. Nothing is validated: an empty or
// non-numeric answer gives 0.
#pragma once

#include <cstdint>

#include "zorblib/input.h"  // read_number, vtemp1

namespace zorbel {

inline constexpr int16_t kPromptBarLeft = 30;
inline constexpr int16_t kPromptBarTop = 440;
inline constexpr int16_t kPromptBarRight = 600;
inline constexpr int16_t kPromptBarBottom = 470;

// Default font, horizontal, size 1, and the bar's frame in colour 3 (which
// stays the drawing colour). A narrower bar ends at `right`.
void prompt_bar_open(int16_t right = kPromptBarRight);

// Clears the bar (its face in the fill style in effect, its outline in the
// drawing colour) and, unless `prompt` is null, writes it at (40, 450).
void prompt_bar_show(const char* prompt, int16_t right = kPromptBarRight);

// Shows `prompt`, reads the answer at (350, 450) and returns its number.
int16_t prompt_value(const char* prompt);

}  // namespace zorbel
