#include "vector/drawing.h"

namespace zorbel {

Drawing drawing;

void free_all_records(Drawing& d) {
  // The whole field is written: a slot that held "Hello" must read "*", not "*ello".
  for (comando_rec& record : d.comando) {
    record = comando_rec{};
    record.linea[0] = '*';
    record.text[0] = '*';
  }
  d.cont = 0;
}

void clear_objects(Drawing& d) {
  free_all_records(d);
  d.x = 0;
  d.y = 0;
  d.bitwork = 0;
}

void reset(Drawing& d) {
  d = Drawing{};
  clear_objects(d);
}

bool holds_unsaved_work(const Drawing& d) {
  return d.cont > 0 || d.bitwork != 0;
}

}  // namespace zorbel
