#include "platform/bgi/bgi.h"
#include "raster/limit_prompt.h"
#include "raster/point_ops.h"
#include "zorblib/input.h"
#include "zorblib/mouse.h"

namespace zorbel {

int16_t sliding_glob(int16_t flag) {
  if (flag == 1) {
    return -1;
  }
  raster_limits.limit = ask_limit("Insert limit: ");
  if (sliding(kWorkTop, 0, static_cast<int16_t>(work_row_bound()),
              static_cast<int16_t>(work_column_bound()), raster_limits.limit) == -1) {
    return -2;
  }
  return 0;
}

int16_t sliding_par(int16_t flag) {
  if (flag == 1) {
    return -1;
  }
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  PromptStrip strip;
  copy_prompt_strip(&strip);
  draw_prompt_panel();
  write_prompt_text("first point");

  P_Mostra_Mouse();
  while (F_Left_Button() != 1) {
  }
  const int16_t x1 = F_X_Mouse();
  const int16_t y1 = F_Y_Mouse();
  P_Nascondi_Mouse();

  redraw_prompt_bar();
  write_prompt_text("second point");
  P_Mostra_Mouse();
  while (F_Right_Button() != 2) {
  }
  const int16_t x2 = F_X_Mouse();
  const int16_t y2 = F_Y_Mouse();
  P_Close_Mouse();

  redraw_prompt_bar();
  write_prompt_text("Insert limit: ");
  raster_limits.limit = read_number(300, 450);
  put_prompt_strip_back(strip);

  if (sliding(y1, x1, y2, x2, raster_limits.limit) == -1) {
    return -2;
  }
  return 0;
}

int16_t complemento_liv() {
  raster_limits.limit = ask_limit("Insert limit: ");
  if (complemento(raster_limits.limit) == -1) {
    return -1;
  }
  return 0;
}

}  // namespace zorbel
