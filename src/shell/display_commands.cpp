#include "shell/display_commands.h"

#include "platform/bgi/bgi.h"
#include "vector/renderer.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/mouse.h"

namespace zorbel {

void refresh_command() {
  restore_schermo(ptr);
  mark_undo_point();
  bgi::cleardevice();
  rinfresca();
  salva_schermo(ptr);
}

void view_command() {
  bgi::cleardevice();
  view();
  P_Open_Mouse();
  while (F_Left_Button() != 1) {
  }
  P_Close_Mouse();
}

}  // namespace zorbel
