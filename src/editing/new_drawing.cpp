#include "editing/new_drawing.h"

#include <cstdint>

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/yes_no_box.h"

namespace zorbel {

bool novo_confermato() {
  salva_schermo(ptr);
  mark_undo_point();
  draw_yes_no_box("This will delete all data from memory", "Are you sure ?", "Y", "N");
  if (wait_box_button() != BoxButton::left) {
    restore_schermo(ptr);
    salva_schermo(ptr);
    return false;
  }
  restore_schermo(ptr);
  grids();
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  salva_schermo(ptr);
  free_all_records(drawing);
  drawing.x = 0;
  drawing.y = 0;
  drawing.bitwork = 0;
  return true;
}

void novo() {
  novo_confermato();
}

}  // namespace zorbel
