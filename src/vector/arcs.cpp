#include "vector/arcs.h"

#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"

namespace zorbel {

void dis_arco() {
  salva_schermo(ptr);
  salva_schermo(ptr1);
  comando_rec& r = comando[cont];
  prompt_bar_open();
  r.pangolo = prompt_value("Insert start edge: ");
  r.fangolo = prompt_value("Insert end edge:   ");
  r.x1 = prompt_value("Insert X coordinate of center: ");
  r.y1 = prompt_value("Insert Y coordinate of center: ");
  r.raggio = prompt_value("Insert radius of the arc: ");
  restore_schermo(ptr);
  draw_record_as(r, 'a');
  salva_schermo(ptr);
  ++cont;
}

void dis_angolo() {
  salva_schermo(ptr);
  salva_schermo(ptr1);
  comando_rec& r = comando[cont];
  prompt_bar_open();
  r.pangolo = prompt_value("Insert start edge: ");
  r.fangolo = prompt_value("Insert end edge:   ");
  r.x1 = prompt_value("Insert X ccordinate of center");
  r.y1 = prompt_value("Insert Y coordinate of center: ");
  r.raggio = prompt_value("Insert radius of the arc ");
  r.x2 = fill;
  r.y2 = colore;
  restore_schermo(ptr);
  draw_record_as(r, 'g');
  salva_schermo(ptr);
  ++cont;
}

}  // namespace zorbel
