#include "editing/edit_commands.h"

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "platform/bgi/settings_saver.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/record_fields.h"
#include "zorblib/backing_store.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

constexpr int16_t kRubberRadius = 5;
// The cursor's range while rubbing out: the menu bar and the status bar stay
// out of reach.
constexpr int16_t kRubLeft = 0;
constexpr int16_t kRubTop = 22;
constexpr int16_t kRubRight = 612;
constexpr int16_t kRubBottom = 450;

// The ring drawn in the highest colour and then in colour 0 leaves black;
// the drawing colour comes back.
void rub_out(int16_t cx, int16_t cy) {
  const bgi::SettingsSaver kept(bgi::kDrawingColour);
  bgi::setcolor(bgi::getmaxcolor());
  bgi::circle(cx, cy, kRubberRadius);
  bgi::setcolor(0);
  bgi::circle(cx, cy, kRubberRadius);
}

}  // namespace

void move() {
  comando_rec& r = drawing.comando[drawing.cont];
  prompt_bar_open();
  r.x1 = prompt_value("New value of X pointer: ");
  r.y1 = prompt_value("New value of Y pointer: ");
  drawing.x = r.x1;
  drawing.y = r.y1;
  restore_schermo(ptr);
  bgi::setcolor(bgi::getmaxcolor());
  r.linea[0] = kPointTo;
  salva_schermo(ptr);
  ++drawing.cont;
}

void cancel() {
  if (drawing.flag == 1) {
    errore(kOnlyWithoutGrid);
    return;
  }
  P_Mostra_Mouse();
  P_Window_Mouse(kRubLeft, kRubTop, kRubRight, kRubBottom);
  while (F_Right_Button() != 2) {
    if (F_Left_Button() == 1) {
      P_Nascondi_Mouse();
      const int16_t cx = F_X_Mouse();
      const int16_t cy = F_Y_Mouse();
      rub_out(cx, cy);
      P_Mostra_Mouse();
    }
  }
  ++drawing.bitwork;
  P_Close_Mouse();
}

}  // namespace zorbel
