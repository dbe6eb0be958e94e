#include "zorblib/yes_no_box.h"

#include "platform/bgi/bgi.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

bool strictly_inside(int16_t px, int16_t py, int16_t left, int16_t right) {
  return px > left && px < right && py > 100 && py < 130;
}

}  // namespace

void draw_yes_no_box(const char* line1, const char* line2, const char* left_label,
                     const char* right_label) {
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::bar3d(50, 50, 450, 200, 0, 1);
  bgi::setcolor(0);
  bgi::outtextxy(55, 60, line1);
  bgi::outtextxy(55, 70, line2);
  bgi::bar3d(70, 100, 100, 130, 5, 1);
  bgi::outtextxy(80, 110, left_label);
  bgi::bar3d(110, 100, 140, 130, 5, 1);
  bgi::outtextxy(120, 110, right_label);
}

BoxButton wait_box_button() {
  P_Open_Mouse();
  while (F_Left_Button() != 1) {
  }
  const int16_t px = F_X_Mouse();
  const int16_t py = F_Y_Mouse();
  P_Close_Mouse();
  if (strictly_inside(px, py, 70, 100)) {
    return BoxButton::left;
  }
  if (strictly_inside(px, py, 110, 140)) {
    return BoxButton::right;
  }
  return BoxButton::neither;
}

}  // namespace zorbel
