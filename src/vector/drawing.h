// The drawing as one value: the object table, the pen, the grid and the
// raster-change count. The editor edits `drawing`; a tool holds its own.
#pragma once

#include <cstdint>

#include "vector/object_table.h"

namespace zorbel {

struct Drawing {
  comando_rec comando[kRecordCount] = {};
  int16_t cont = 0;  // records in use; comando[cont] is the pending record

  // The pen position (grid units) that "line to" and "point to" records move.
  int16_t x = 0;
  int16_t y = 0;

  int16_t gridx = 1;   // grid range; 1 is the DEFAULT grid (grid units are pixels)
  int16_t approx = 0;  // pixels added to every grid step by the conversions
  int16_t passox = 0;  // x step in pixels, (maxx - 191) / gridx, as the grid display last drew it
  int16_t passoy = 0;  // y step in pixels, (maxy - 47) / gridx, as the grid display last drew it
  // 1 while the grid is shown. Kept with the drawing, not with the display
  // switches: the screen kept beside Undo shows the grid or not, and the grid
  // display and the commands that redraw from the table read it with the
  // grid's values.
  int16_t flag = 1;
  char griglie[10] = "DEFAULT";  // grid caption of the status bar ("DEFAULT", "10*10", ...)

  // Raster changes made to the screen since the drawing was last loaded or
  // cleared; while not 0 the screen no longer matches the object table.
  int16_t bitwork = 0;

  bool operator==(const Drawing&) const = default;
};

// The drawing being edited.
extern Drawing drawing;

// Makes every record free ('*' kind, '*' text, all integers 0) and sets cont to 0.
void free_all_records(Drawing& d);

// What New clears: every record free, the pen at its home, no raster changes.
// The grid stays.
void clear_objects(Drawing& d);

// The drawing the program starts with: no objects, the DEFAULT grid shown.
void reset(Drawing& d);

// True when the drawing holds work that leaving would lose: objects in the
// table or raster changes on the screen.
bool holds_unsaved_work(const Drawing& d);

}  // namespace zorbel
