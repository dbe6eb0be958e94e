// A drawing as a file gives it (its records and its grid), drawn on the
// screen as the editor shows it after Refresh. Nothing here reads or writes
// the editor's drawing or settings: each call draws a drawing of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "vector/drawing.h"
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

// The drawing as the editor holds it: its first kRecordCount records, its
// grid, the grid shown when with_grid.
zorbel::Drawing as_drawing(const Drawing& file_drawing, bool with_grid);

// The whole screen as the viewport and the settings the command loop gives
// every command (give_command_settings), the screen cleared.
void clear_page();

// Draws the drawing as Refresh does: the screen cleared, the grid when
// with_grid, then the table replayed from the pen's home.
void render_drawing(const Drawing& file_drawing, bool with_grid);

}  // namespace zorbel::render
