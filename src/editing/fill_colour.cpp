#include "editing/fill_colour.h"

#include "platform/bgi/bgi.h"
#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/record_fields.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

constexpr int16_t kBoundary = 15;  // every object is drawn in it

// One typed number in the prompt bar; the drawing comes back afterwards.
int16_t ask_setting(const char* prompt) {
  salva_schermo(ptr);
  mark_undo_point();
  prompt_bar_open();
  const int16_t value = prompt_value(prompt);
  restore_schermo(ptr);
  salva_schermo(ptr);
  return value;
}

}  // namespace

void settacolore() {
  settings.colore = ask_setting("Select color: ");
}

void riempi() {
  settings.fill = ask_setting("Stuff Modality: ");
}

void change(int16_t x1, int16_t y1) {
  settings.colore = static_cast<int16_t>(bgi::getpixel(x1, y1));
}

void riempimento() {
  salva_schermo(ptr);
  mark_undo_point();
  porta(140, 50);
  bgi::setcolor(3);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  comando_rec& r = drawing.comando[drawing.cont];
  r.x2 = settings.colore;
  r.y2 = settings.fill;
  bgi::outtextxy(5, 20, "USE MOUSE");
  P_Mostra_Mouse();
  while (F_Left_Button() != 1) {
  }
  r.x1 = X_POS(F_X_Mouse());
  r.y1 = Y_POS(F_Y_Mouse());
  P_Reset_Mouse();
  restore_schermo(ptr);
  bgi::setcolor(bgi::getmaxcolor());
  bgi::setfillstyle(r.y2, r.x2);
  bgi::floodfill(x_pos(r.x1), y_pos(r.y1), kBoundary);
  r.linea[0] = kFloodFill;
  salva_schermo(ptr);
  ++drawing.cont;
}

}  // namespace zorbel
