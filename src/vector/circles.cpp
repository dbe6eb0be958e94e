#include "vector/circles.h"

#include "platform/bgi/bgi.h"
#include "vector/grid.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "zorblib/mouse.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

// ---- circle: centre C, radius handle R on the centre's row ----
enum { kC, kR };

void draw_circle(const HandleFigure& f, int) {
  bgi::circle(f.point[kC].x, f.point[kC].y, f.point[kR].x - f.point[kC].x);
}

// R keeps its X, so moving the centre sideways changes the radius.
void move_circle_centre(HandleFigure& f, int16_t mx, int16_t my) {
  f.point[kC] = {mx, my};
  f.point[kR].y = my;
}

void confine_to_radius_row(HandleFigure& f) {
  P_Window_Mouse(0, f.point[kR].y, maxx, static_cast<int16_t>(f.point[kR].y + 1));
}

void move_radius(HandleFigure& f, int16_t mx, int16_t) {
  f.point[kR].x = mx;
}

void store_circle(const HandleFigure& f, comando_rec& r) {
  r.x1 = f.point[kC].x;
  r.y1 = f.point[kC].y;
  r.raggio = static_cast<int16_t>(f.point[kR].x - f.point[kC].x);
}

// ---- ellipse: centre C, horizontal handle H, vertical handle V ----
enum { kEC, kEH, kEV };

void draw_ellipse(const HandleFigure& f, int) {
  const HandlePoint c = f.point[kEC];
  bgi::ellipse(c.x, c.y, 0, 360, f.point[kEH].x - c.x, c.y - f.point[kEV].y);
}

// H keeps its X and V its Y, so moving the centre changes both radii.
void move_ellipse_centre(HandleFigure& f, int16_t mx, int16_t my) {
  f.point[kEC] = {mx, my};
  f.point[kEH].y = my;
  f.point[kEV].x = mx;
}

// Right of the centre only: the horizontal radius stays positive while H moves.
void confine_to_horizontal_row(HandleFigure& f) {
  P_Window_Mouse(f.point[kEC].x, f.point[kEH].y, maxx, static_cast<int16_t>(f.point[kEH].y + 1));
}

void move_horizontal(HandleFigure& f, int16_t mx, int16_t) {
  f.point[kEH].x = mx;
}

void confine_to_vertical_column(HandleFigure& f) {
  const HandlePoint c = f.point[kEC];
  P_Window_Mouse(static_cast<int16_t>(c.x - 1), 16, c.x, c.y);
}

void move_vertical(HandleFigure& f, int16_t, int16_t my) {
  f.point[kEV].y = my;
}

void store_ellipse(const HandleFigure& f, comando_rec& r) {
  const HandlePoint c = f.point[kEC];
  r.x1 = c.x;
  r.y1 = c.y;
  r.pangolo = 0;
  r.fangolo = 360;
  r.x2 = static_cast<int16_t>(f.point[kEH].x - c.x);
  r.y2 = static_cast<int16_t>(c.y - f.point[kEV].y);
}

}  // namespace

void cerchio(int16_t opt, int16_t pos) {
  HandleFigure f{};
  f.count = 2;
  if (opt == 1) {
    const comando_rec& r = drawing.comando[pos];
    f.point[kC] = {r.x1, r.y1};
    f.point[kR] = {static_cast<int16_t>(r.x1 + r.raggio), r.y1};
  } else {
    f.point[kC] = {midx, midy};
    f.point[kR] = {static_cast<int16_t>(midx + 100), midy};
  }
  f.rule[kC] = {Follow::x, confine_to_drawing_area, move_circle_centre, nullptr};
  f.rule[kR] = {Follow::x, confine_to_radius_row, move_radius, nullptr};
  f.draw = draw_circle;
  f.store = store_circle;
  f.kind = 'c';
  run_handles(f, opt, pos);
}

void dis_ellisse(int16_t opt, int16_t pos) {
  HandleFigure f{};
  f.count = 3;
  if (opt == 1) {
    const comando_rec& r = drawing.comando[pos];
    f.point[kEC] = {r.x1, r.y1};
    f.point[kEH] = {static_cast<int16_t>(r.x1 + r.x2), r.y1};
    f.point[kEV] = {r.x1, static_cast<int16_t>(r.y1 - r.y2)};
  } else {
    f.point[kEC] = {midx, midy};
    f.point[kEH] = {static_cast<int16_t>(midx + 100), midy};
    f.point[kEV] = {midx, static_cast<int16_t>(midy - 50)};
  }
  f.rule[kEC] = {Follow::x, confine_to_drawing_area, move_ellipse_centre, nullptr};
  f.rule[kEH] = {Follow::x, confine_to_horizontal_row, move_horizontal, confine_to_drawing_area};
  f.rule[kEV] = {Follow::y, confine_to_vertical_column, move_vertical, confine_to_drawing_area};
  f.draw = draw_ellipse;
  f.store = store_ellipse;
  f.kind = 'e';
  run_handles(f, opt, pos);
}

}  // namespace zorbel
