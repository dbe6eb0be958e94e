#include "vector/bars.h"

#include "platform/bgi/bgi.h"
#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "zorblib/mouse.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

// A top-left, B bottom-right, D on A's row at the end of the depth (dx - bx).
enum { kA, kB, kD };

int depth(const HandleFigure& f) {
  return f.point[kD].x - f.point[kB].x;
}

void draw_bar(const HandleFigure& f, int) {
  bgi::bar3d(f.point[kA].x, f.point[kA].y, f.point[kB].x, f.point[kB].y, depth(f), 1);
}

// The very first frame has no depth, even when an existing bar is edited.
void draw_flat_bar(const HandleFigure& f, int) {
  bgi::bar3d(f.point[kA].x, f.point[kA].y, f.point[kB].x, f.point[kB].y, 0, 1);
}

// D follows the top edge; the depth is unchanged.
void move_top_left(HandleFigure& f, int16_t mx, int16_t my) {
  f.point[kA] = {mx, my};
  f.point[kD].y = my;
}

// D moves with B, so the depth stays what it was before the step.
void move_bottom_right(HandleFigure& f, int16_t mx, int16_t my) {
  const int kept = depth(f);
  f.point[kB] = {mx, my};
  f.point[kD].x = static_cast<int16_t>(mx + kept);
}

// From B's column rightwards on the top row: the depth cannot become negative.
void confine_to_depth_row(HandleFigure& f) {
  P_Window_Mouse(f.point[kB].x, f.point[kD].y, maxx, static_cast<int16_t>(f.point[kD].y + 1));
}

void move_depth(HandleFigure& f, int16_t mx, int16_t) {
  f.point[kD].x = mx;
}

void store_bar(const HandleFigure& f, comando_rec& r) {
  r.fangolo = settings.fill;
  r.raggio = settings.colore;
  r.x1 = f.point[kA].x;
  r.y1 = f.point[kA].y;
  r.x2 = f.point[kB].x;
  r.y2 = f.point[kB].y;
  r.pangolo = static_cast<int16_t>(depth(f));
}

// The bar's own pattern and colour stay the fill style afterwards.

}  // namespace

void barra(int16_t opt, int16_t pos) {
  HandleFigure f{};
  f.count = 3;
  if (opt == 1) {
    const comando_rec& r = drawing.comando[pos];
    f.point[kA] = {r.x1, r.y1};
    f.point[kB] = {r.x2, r.y2};
    f.point[kD] = {static_cast<int16_t>(r.x2 + r.pangolo), r.y1};
  } else {
    f.point[kA] = {static_cast<int16_t>(midx - 100), static_cast<int16_t>(midy - 50)};
    f.point[kB] = {static_cast<int16_t>(midx + 100), static_cast<int16_t>(midy + 50)};
    f.point[kD] = {static_cast<int16_t>(midx + 100), static_cast<int16_t>(midy - 50)};
  }
  f.rule[kA] = {Follow::x, confine_to_drawing_area, move_top_left, nullptr};
  f.rule[kB] = {Follow::x, nullptr, move_bottom_right, nullptr};
  f.rule[kD] = {Follow::x, confine_to_depth_row, move_depth, confine_to_drawing_area};
  f.draw = draw_bar;
  f.first_draw = draw_flat_bar;
  f.store = store_bar;
  f.kind = 'h';
  run_handles(f, opt, pos);
}

}  // namespace zorbel
