#include "zorblib/pres_key.h"

#include "zorblib/mouse.h"

namespace zorbel {

void Pres_Key() {
  P_Open_Mouse();
  while (F_Left_Button() != 1) {
  }
  P_Close_Mouse();
  P_Close_Mouse();
}

}  // namespace zorbel
