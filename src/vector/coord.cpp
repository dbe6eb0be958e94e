/*
 * Polls the mouse without pause, redrawing the panel with the converted position on each pass that
 * finds the left button down, until a right click hides the pointer and returns.
 */
#include "vector/coord.h"

#include <cstdio>

#include "platform/bgi/bgi.h"
#include "vector/grid.h"
#include "zorblib/box.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

void write_number(int px, int py, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", value);
  bgi::outtextxy(px, py, text);
}

}  // namespace

void coord() {
  P_Open_Mouse();
  for (;;) {
    // Left is tested first, so a right click ends the command only while the left button is up.
    if (F_Left_Button() == 1) {
      porta(100, 50);
      bgi::setcolor(3);
      bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
      bgi::outtextxy(2, 10, "X:");
      write_number(20, 10, X_POS(F_X_Mouse()));
      bgi::outtextxy(2, 30, "Y:");
      write_number(20, 30, Y_POS(F_Y_Mouse()));
    } else if (F_Right_Button() == 2) {
      P_Close_Mouse();
      return;
    }
  }
}

}  // namespace zorbel
