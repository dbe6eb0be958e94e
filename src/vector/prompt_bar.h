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

#include "zorblib/input.h"  // atol_low16

// Default font, horizontal, size 1, and the bar's frame in colour 3 (which
// stays the drawing colour).
void prompt_bar_open();

// Clears the bar, writes `prompt` at (40, 450), reads the answer at
// (350, 450) and returns its number (atol_low16).
int16_t prompt_value(const char* prompt);
