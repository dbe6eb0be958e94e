/*
 * Adds a straight line to the drawing in one of two ways, each filling the pending record
 * comando[cont] and counting it only after it is drawn. The typed way asks for four coordinates
 * and does every step itself. The mouse way describes a figure with one handle and leaves the
 * dragging, storing, drawing and counting to run_handles.
 */
#include "vector/lines.h"
#include "vector/record_fields.h"

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/renderer.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/screen_size.h"

namespace zorbel {

void linea() {
  salva_schermo(ptr);
  mark_undo_point();
  comando_rec& r = drawing.comando[drawing.cont];
  prompt_bar_open();
  r.x1 = prompt_value("Insert X coordinate of point NO.1: ");
  r.y1 = prompt_value("Insert Y coordinate of pont NO.1: ");
  r.x2 = prompt_value("Insert X coordinate of point NO.2: ");
  r.y2 = prompt_value("Insert Y coordinate of point NO.2:");
  // Puts back the screen saved before the bar opened, so the line is drawn on a screen without the
  // bar; the save after the draw then brings ptr up to date with the new line.
  restore_schermo(ptr);
  r.linea[0] = kLine;
  draw_record(r);
  salva_schermo(ptr);
  ++drawing.cont;
}

namespace {

// The rubber band runs from the pen position taken as screen pixels.
void draw_band(const HandleFigure& f, int) {
  bgi::line(drawing.x, drawing.y, f.point[0].x, f.point[0].y);
}

void follow_cursor(HandleFigure& f, int16_t mx, int16_t my) {
  f.point[0] = {mx, my};
}

void store_end_point(const HandleFigure& f, comando_rec& r) {
  r.x1 = f.point[0].x;
  r.y1 = f.point[0].y;
}

}  // namespace

void lineato() {
  HandleFigure f{};
  f.count = 1;
  f.point[0] = {midx, midy};
  f.rule[0] = {Follow::x, confine_to_drawing_area, follow_cursor, nullptr};
  f.draw = draw_band;
  f.store = store_end_point;
  f.kind = 'n';
  run_handles(f, 0, 0);
}

}  // namespace zorbel
