#include "vector/drawing.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/app/value_printers.h"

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

// New clears the objects, the pen and the raster changes; the grid stays.
TEST(Drawing, ClearingTheObjectsKeepsTheGrid) {
  Drawing d;
  d.comando[0].linea[0] = 'c';
  d.cont = 1;
  d.x = 5;
  d.y = 6;
  d.gridx = 10;
  d.approx = 2;
  d.passox = 44;
  d.passoy = 43;
  d.flag = 0;
  std::strcpy(d.griglie, "10*10");
  d.bitwork = 3;
  clear_objects(d);
  Drawing expected;
  free_all_records(expected);
  expected.gridx = 10;
  expected.approx = 2;
  expected.passox = 44;
  expected.passoy = 43;
  expected.flag = 0;
  std::strcpy(expected.griglie, "10*10");
  EXPECT_EQ(d, expected);
}

TEST(Drawing, ResetGivesTheDrawingTheProgramStartsWith) {
  Drawing d;
  d.comando[3].raggio = 9;
  d.cont = 4;
  d.x = 1;
  d.gridx = 10;
  d.approx = 2;
  d.flag = 0;
  std::strcpy(d.griglie, "10*10");
  d.bitwork = 1;
  reset(d);
  EXPECT_EQ(d.cont, 0);
  EXPECT_EQ(d.gridx, 1);
  EXPECT_EQ(d.approx, 0);
  EXPECT_EQ(d.flag, 1);
  EXPECT_STREQ(d.griglie, "DEFAULT");
  EXPECT_EQ(d.bitwork, 0);
  EXPECT_STREQ(d.comando[3].linea, "*");
  EXPECT_EQ(d.comando[3].raggio, 0);
  Drawing again = d;
  reset(again);
  EXPECT_EQ(again, d);
}

TEST(Drawing, UnsavedWorkIsAnObjectOrARasterChange) {
  struct Case {
    int16_t cont;
    int16_t bitwork;
    bool unsaved;
  };
  for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{3, 2, true}}) {
    Drawing d;
    d.cont = c.cont;
    d.bitwork = c.bitwork;
    EXPECT_EQ(holds_unsaved_work(d), c.unsaved) << c.cont << " " << c.bitwork;
  }
}

}  // namespace
