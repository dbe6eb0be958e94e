#include "editing/grid_command.h"

#include <cstdint>

#include "editing/new_drawing.h"
#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/drawing_files.h"
#include "vector/grid.h"
#include "vector/renderer.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/input.h"
#include "zorblib/messages.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kGridRefused = kGridTooHigh;

}  // namespace

void griglia() {
  if (!novo_confermato()) {
    return;
  }
  salva_schermo(ptr);
  mark_undo_point();
  porta(500, 80);
  bgi::setcolor(3);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(2, 50, "GRIDS of little dimension");
  bgi::outtextxy(2, 60, "APPROX OF 0.89 PIXEL FOR POINT");
  bgi::outtextxy(2, 70, "TO USE THE DEFAULT GRID WRITE 1");
  bgi::outtextxy(2, 20, "Range X: ");
  const int16_t range = read_number(350, 20);
  if (range < 1 || range > drawing_files::kMaxRange) {
    errore(kGridRefused);
    return;
  }
  bgi::outtextxy(2, 30, "Pixel approssimation:");
  const int16_t approximation = read_number(350, 30);
  // Both values are taken only together, so the conversions never see a step
  // plus approximation of 0 or less.
  if (!drawing_files::grid_allowed(range, approximation, maxx, maxy)) {
    errore(kGridRefused);
    return;
  }
  drawing.gridx = range;
  drawing.approx = approximation;
  restore_schermo(ptr);
  drawing.flag = 1;
  grids();
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  salva_schermo(ptr);
}

void grid_switch() {
  if (drawing.flag == 1) {
    bgi::cleardevice();
    view();
    drawing.flag = 0;
    return;
  }
  if (drawing.bitwork != 0) {
    errore(kNotAllowed);
    return;
  }
  drawing.flag = 1;
  grids();
  view();
}

}  // namespace zorbel
