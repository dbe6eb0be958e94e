#include "vector/object_table.h"

namespace zorbel {

comando_rec comando[kRecordCount];
int16_t cont = 0;

void free_all_records() {
  for (comando_rec& record : comando) {
    record.linea[0] = '*';
    record.x1 = record.x2 = record.y1 = record.y2 = 0;
    record.pangolo = record.fangolo = record.raggio = record.curv = 0;
    record.text[0] = '*';
  }
  cont = 0;
}

}  // namespace zorbel
