// A drawing as a file gives it (its records and its grid), drawn on the
// screen as the editor shows it after Refresh.
#pragma once

#include <cstdint>
#include <vector>

#include "vector/object_table.h"

namespace zorbel::render {

struct Drawing {
  std::vector<comando_rec> records;  // at most kRecordCount
  int16_t range = 1;                 // gridx
  int16_t approximation = 0;         // approx
};

// Starts the graphics library on its screen in memory (no host, no window).
// False when it cannot start.
bool start_graphics();

// Puts the drawing into the object table and the grid settings, and gives the
// drawing settings the values the command loop leaves before every command
// (whole-screen viewport, the default font, solid fill in colour 15).
void load_drawing(const Drawing& drawing, bool with_grid);

// Draws the drawing as Refresh does: the screen cleared, the grid when
// with_grid, then the table replayed from the pen's home.
void render_drawing(const Drawing& drawing, bool with_grid);

}  // namespace zorbel::render
