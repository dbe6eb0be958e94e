#include "editing/hand_lines.h"

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

enum { kFirst, kSecond };

void draw_line(const HandleFigure& f, int) {
  bgi::line(f.point[kFirst].x, f.point[kFirst].y, f.point[kSecond].x, f.point[kSecond].y);
}

void store_line(const HandleFigure& f, comando_rec& r) {
  r.linea[1] = '\0';  // the kind is "l" whole
  r.x1 = f.point[kFirst].x;
  r.y1 = f.point[kFirst].y;
  r.x2 = f.point[kSecond].x;
  r.y2 = f.point[kSecond].y;
}

}  // namespace

void libero(int16_t opt, int16_t pos) {
  HandleFigure f{};
  f.count = 2;
  if (opt == 1) {
    const comando_rec& r = drawing.comando[pos];
    f.point[kFirst] = {r.x1, r.y1};
    f.point[kSecond] = {r.x2, r.y2};
  } else {
    f.point[kFirst] = {static_cast<int16_t>(midx - 100), midy};
    f.point[kSecond] = {static_cast<int16_t>(midx + 100), midy};
  }
  f.rule[kFirst] = {Follow::x, nullptr, move_to_cursor<kFirst>, nullptr};
  f.rule[kSecond] = {Follow::x, nullptr, move_to_cursor<kSecond>, nullptr};
  // The menu bar and the status bar stay out of the cursor's reach.
  f.each_pass = confine_to_drawing_area;
  f.draw = draw_line;
  f.store = store_line;
  f.kind = 'l';
  run_handles(f, opt, pos);
}

}  // namespace zorbel
