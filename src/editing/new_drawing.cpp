#include "editing/new_drawing.h"

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "vector/bitwork.h"
#include "zorblib/backing_store.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/pen.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

void draw_new_box() {
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::bar3d(50, 50, 450, 200, 0, 1);
  bgi::setcolor(0);
  bgi::outtextxy(55, 60, "This will delete all data from memory");
  bgi::outtextxy(55, 70, "Are you sure ?");
  bgi::bar3d(70, 100, 100, 130, 5, 1);
  bgi::outtextxy(80, 110, "Y");
  bgi::bar3d(110, 100, 140, 130, 5, 1);
  bgi::outtextxy(120, 110, "N");
}

// Only a press strictly inside "Y" is yes.
bool answered_yes() {
  P_Open_Mouse();
  while (F_Left_Button() != 1) {
  }
  const int16_t px = F_X_Mouse();
  const int16_t py = F_Y_Mouse();
  P_Close_Mouse();
  return px > 70 && px < 100 && py > 100 && py < 130;
}

}  // namespace

bool novo_confermato() {
  salva_schermo(ptr);
  salva_schermo(ptr1);
  draw_new_box();
  if (!answered_yes()) {
    restore_schermo(ptr);
    salva_schermo(ptr);
    return false;
  }
  restore_schermo(ptr);
  grids();
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  salva_schermo(ptr);
  free_all_records();
  x = 0;
  y = 0;
  bitwork = 0;
  return true;
}

void novo() {
  novo_confermato();
}

}  // namespace zorbel
