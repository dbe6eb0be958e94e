#include "vector/object_table.h"

namespace zorbel {

comando_rec comando[kRecordCount];
int16_t cont = 0;

void free_all_records() {
  // The whole field is written: a slot that held "Hello" must read "*", not "*ello".
  for (comando_rec& record : comando) {
    record = comando_rec{};
    record.linea[0] = '*';
    record.text[0] = '*';
  }
  cont = 0;
}

}  // namespace zorbel
