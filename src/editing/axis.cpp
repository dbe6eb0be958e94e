#include "editing/axis.h"

#include "platform/bgi/bgi.h"
#include "vector/grid.h"
#include "vector/prompt_bar.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

namespace zorbel {

namespace {
constexpr int16_t kRightEnd = 610;
constexpr int16_t kLeftEnd = 175;  // not as far from the edge as the right end
constexpr int16_t kBottomEnd = 448;
constexpr int16_t kTopEnd = 25;
constexpr int16_t kLabelOffset = 10;
}  // namespace

void axis_command() {
  salva_schermo(ptr);
  mark_undo_point();
  prompt_bar_open();
  const int16_t centre_x = prompt_value("INSERT X CENTER: ");
  const int16_t centre_y = prompt_value("INSERT Y CENTER: ");
  restore_schermo(ptr);
  axis(centre_x, centre_y);
}

void axis(int16_t i, int16_t j) {
  bgi::setcolor(bgi::getmaxcolor());
  const int16_t cx = x_pos(i);
  const int16_t cy = y_pos(j);
  bgi::line(cx, cy, kRightEnd, cy);
  bgi::line(cx, cy, kLeftEnd, cy);
  bgi::line(cx, cy, cx, kBottomEnd);
  bgi::line(cx, cy, cx, kTopEnd);
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::outtextxy(kRightEnd, cy + kLabelOffset, "X");
  bgi::outtextxy(cx + kLabelOffset, kBottomEnd, "Y");
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
}

}  // namespace zorbel
