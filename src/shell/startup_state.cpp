#include <cstring>

#include "shell/dispatcher.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "vector/bitwork.h"
#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/pen.h"
#include "zorblib/backing_store.h"
#include "zorblib/input.h"

namespace zorbel {

int gdriver = 0;
int gmode = 0;
int16_t errorcode = 0;

void set_start_values() {
  flag = 1;
  velox = 0;
  fast = 1;
  approx = 0;
  gridx = 1;
  passox = 0;
  passoy = 0;
  gdriver = 0;
  gmode = 0;
  errorcode = 0;
  colore = 15;
  bitwork = 0;
  maxx = maxy = midx = midy = 0;
  a = b = 0;
  std::strcpy(griglie, "DEFAULT");
  fill = 0;
  cont = 0;
  x = 0;
  y = 0;
  temp4 = 0;
  vtemp1 = nullptr;
  temp8 = 1;
  temp9 = 0;
  imouse = 0;
  jmouse = 0;
  std::memset(conv, 0, sizeof conv);
  ystart = yend = yincr = block = 0;
}

}  // namespace zorbel
