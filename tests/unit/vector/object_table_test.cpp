#include "vector/object_table.h"
#include "vector/drawing.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zorbel;

namespace {

TEST(ObjectTable, FreeingLeavesNothingOfWhatASlotHeld) {
  comando_rec& r = drawing.comando[7];
  std::strcpy(r.linea, "lx");
  std::strcpy(r.text, "Hello");
  r.x1 = r.x2 = r.y1 = r.y2 = r.pangolo = r.fangolo = r.raggio = r.curv = 5;
  drawing.cont = 8;
  free_all_records(drawing);
  EXPECT_EQ(drawing.cont, 0);
  for (const comando_rec& free : drawing.comando) {
    EXPECT_STREQ(free.linea, "*");
    EXPECT_STREQ(free.text, "*");
    for (int16_t value :
         {free.x1, free.x2, free.y1, free.y2, free.pangolo, free.fangolo, free.raggio, free.curv}) {
      EXPECT_EQ(value, 0);
    }
  }
}

}  // namespace
