#include "vector/arcs.h"
#include "vector/record_fields.h"

#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/renderer.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

namespace zorbel {

void dis_arco() {
  salva_schermo(ptr);
  mark_undo_point();
  comando_rec& r = drawing.comando[drawing.cont];
  prompt_bar_open();
  r.pangolo = prompt_value("Insert start edge: ");
  r.fangolo = prompt_value("Insert end edge:   ");
  r.x1 = prompt_value("Insert X coordinate of center: ");
  r.y1 = prompt_value("Insert Y coordinate of center: ");
  r.raggio = prompt_value("Insert radius of the arc: ");
  restore_schermo(ptr);
  r.linea[0] = kArc;
  draw_record(r);
  salva_schermo(ptr);
  ++drawing.cont;
}

void dis_angolo() {
  salva_schermo(ptr);
  mark_undo_point();
  comando_rec& r = drawing.comando[drawing.cont];
  prompt_bar_open();
  r.pangolo = prompt_value("Insert start edge: ");
  r.fangolo = prompt_value("Insert end edge:   ");
  r.x1 = prompt_value("Insert X ccordinate of center");
  r.y1 = prompt_value("Insert Y coordinate of center: ");
  r.raggio = prompt_value("Insert radius of the arc ");
  r.x2 = settings.fill;
  r.y2 = settings.colore;
  restore_schermo(ptr);
  r.linea[0] = kPieSlice;
  draw_record(r);
  salva_schermo(ptr);
  ++drawing.cont;
}

}  // namespace zorbel
