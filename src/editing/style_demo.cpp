/*
 * Runs a slide show of fill styles steered by the mouse. Instructions come first and wait in
 * Pres_Key; each pass then draws a box with its name and blocks until a button chooses the next
 * style or the end.
 */
#include "editing/style_demo.h"

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "vector/colour_state.h"
#include "zorblib/box.h"
#include "zorblib/mouse.h"
#include "zorblib/pres_key.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int kShownStyles = 12;  // the user-defined pattern is left out

// True for the left button (go on), false for the right (stop).
bool wait_for_either_button() {
  P_Reset_Mouse();
  P_Mostra_Mouse();
  for (;;) {
    if (F_Left_Button() == 1) {
      P_Reset_Mouse();
      return true;
    }
    if (F_Right_Button() == 2) {
      P_Reset_Mouse();
      return false;
    }
  }
}

}  // namespace

void mostra_stile() {
  porta(500, 80);
  bgi::setcolor(3);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(5, 20, "Demo of modality in use");
  bgi::outtextxy(5, 30, "Proceed with left button");
  bgi::outtextxy(5, 40, "Stop execution with right button");
  bgi::outtextxy(5, 50, "HIT LEFT BUTTON TO CONTINUE");
  Pres_Key();
  // The box and the name are both placed from these shared globals: a maximum of 639 gives midx
  // 319, so the box ends at 309.
  midx = static_cast<int16_t>(bgi::getmaxx() / 2);
  midy = static_cast<int16_t>(bgi::getmaxy() / 2);
  const int top = bgi::getmaxcolor();
  bgi::setcolor(top);
  for (int s = 0; s < kShownStyles; ++s) {
    bgi::setfillstyle(s, top);
    bgi::bar3d(0, 0, midx - 10, midy, 0, 0);
    bgi::outtextxy(midx, midy, fname[s]);
    if (!wait_for_either_button()) {
      return;
    }
    // A right click returns before this, leaving its sample on the screen.
    bgi::cleardevice();
  }
}

}  // namespace zorbel
