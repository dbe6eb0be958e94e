#include "editing/undo.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "vector/bitwork.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/pen.h"
#include "zorblib/backing_store.h"

namespace zorbel {

namespace {

struct DrawingState {
  comando_rec records[kRecordCount];
  int16_t count;
  int16_t pen_x;
  int16_t pen_y;
  int16_t range;
  int16_t approximation;
  int16_t step_x;
  int16_t step_y;
  int16_t grid_shown;
  char caption[sizeof griglie];
  int16_t raster_changes;
};

// One step only: the state beside the undo screen, nothing older.
std::optional<DrawingState> kept;

}  // namespace

void keep_drawing_state() {
  DrawingState& s = kept.emplace();
  std::memcpy(s.records, comando, sizeof comando);
  s.count = cont;
  s.pen_x = x;
  s.pen_y = y;
  s.range = gridx;
  s.approximation = approx;
  s.step_x = passox;
  s.step_y = passoy;
  s.grid_shown = flag;
  std::memcpy(s.caption, griglie, sizeof griglie);
  s.raster_changes = bitwork;
}

void undo() {
  restore_schermo(ptr1);
  if (kept) {
    const DrawingState& s = *kept;
    std::memcpy(comando, s.records, sizeof comando);
    cont = s.count;
    x = s.pen_x;
    y = s.pen_y;
    gridx = s.range;
    approx = s.approximation;
    passox = s.step_x;
    passoy = s.step_y;
    flag = s.grid_shown;
    std::memcpy(griglie, s.caption, sizeof griglie);
    bitwork = s.raster_changes;
  }
  salva_schermo(ptr1);
  salva_schermo(ptr);
}

}  // namespace zorbel
