#include <gtest/gtest.h>

#include <cstring>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"

using namespace zorbel;

namespace {

class Renderer : public test_support::ProgramFixture {
 protected:
  void SetUp() override {
    start();
    bgi::cleardevice();
  }
  comando_rec& add(char kind) {
    comando_rec& record = drawing.comando[drawing.cont++];
    record.linea[0] = kind;
    record.linea[1] = '\0';
    return record;
  }
  int lit() { return test_support::count_colour(0, 0, 639, 479, 15); }
};

TEST_F(Renderer, FreeAndUnknownRecordsDrawNothing) {
  add('*');
  comando_rec& odd = add('q');
  odd.x1 = 100;
  odd.y1 = 100;
  odd.x2 = 200;
  odd.y2 = 200;
  odd.raggio = 30;
  view();
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 0), 640 * 480);
}

TEST_F(Renderer, LineToStartsFromThePenAndMovesIt) {
  comando_rec& first = add('n');
  first.x1 = 100;
  first.y1 = 0;
  comando_rec& move = add('m');
  move.x1 = 300;
  move.y1 = 300;
  comando_rec& second = add('n');
  second.x1 = 300;
  second.y1 = 400;
  view();
  EXPECT_EQ(at(0, 0), 15u);  // the pen starts at its home (0, 0)
  EXPECT_EQ(at(100, 0), 15u);
  EXPECT_EQ(at(300, 350), 15u);
  EXPECT_EQ(at(200, 150), 0u);  // the move draws nothing
  EXPECT_EQ(drawing.x, 300);
  EXPECT_EQ(drawing.y, 400);
}

TEST_F(Renderer, EveryReplayStartsFromThePensHomeWhereverThePenIs) {
  comando_rec& first = add('n');
  first.x1 = 100;
  first.y1 = 50;
  drawing.x = 500;
  drawing.y = 300;
  view();
  EXPECT_EQ(at(0, 0), 15u);
  EXPECT_EQ(at(50, 25), 15u);
  EXPECT_EQ(at(300, 175), 0u);  // nothing from (500, 300)
  EXPECT_EQ(drawing.x, 100);
  EXPECT_EQ(drawing.y, 50);
  // A second replay draws the very same pixels.
  const auto once = screen();
  view();
  EXPECT_EQ(test_support::differing_pixels(screen(), once), 0);
}

TEST_F(Renderer, AReplayWithoutPenRecordsLeavesThePenAtHome) {
  comando_rec& circle = add('c');
  circle.x1 = 200;
  circle.y1 = 200;
  circle.raggio = 20;
  drawing.x = 500;
  drawing.y = 300;
  view();
  EXPECT_EQ(drawing.x, 0);
  EXPECT_EQ(drawing.y, 0);
}

TEST_F(Renderer, StoredCoordinatesGoThroughTheGrid) {
  drawing.gridx = 10;
  comando_rec& line = add('l');
  line.x1 = 0;
  line.y1 = 0;
  line.x2 = 5;
  line.y2 = 0;
  comando_rec& circle = add('c');
  circle.x1 = 5;
  circle.y1 = 5;
  circle.raggio = 1;  // lung(1) = 44 pixels
  view();
  EXPECT_EQ(at(42, 42), 15u);
  EXPECT_EQ(at(262, 42), 15u);
  EXPECT_EQ(at(263, 42), 0u);
  EXPECT_EQ(at(262 + 44, 257), 15u);
  EXPECT_EQ(at(262, 257 - 44), 15u);
}

TEST_F(Renderer, PieSliceEmptiesTheFillAndABarKeepsItsOwn) {
  comando_rec& pie = add('g');
  pie.x1 = 100;
  pie.y1 = 100;
  pie.pangolo = 0;
  pie.fangolo = 90;
  pie.raggio = 20;
  pie.x2 = bgi::SOLID_FILL;
  pie.y2 = 4;
  view();
  EXPECT_EQ(at(110, 95), 4u);
  EXPECT_EQ(bgi::getfillpattern_style(), bgi::EMPTY_FILL);

  comando_rec& bar = add('h');
  bar.x1 = 300;
  bar.y1 = 300;
  bar.x2 = 340;
  bar.y2 = 340;
  bar.pangolo = 5;
  bar.fangolo = bgi::SOLID_FILL;
  bar.raggio = 2;
  view();
  EXPECT_EQ(at(320, 320), 2u);
  EXPECT_EQ(bgi::getfillpattern_style(), bgi::SOLID_FILL);
  EXPECT_EQ(bgi::getfillcolor(), 2);
}

TEST_F(Renderer, FloodFillStopsAtObjectsButNotAtTheGrid) {
  grids();  // grid lines in colour 13 cross the circle's inside
  comando_rec& circle = add('c');
  circle.x1 = 200;
  circle.y1 = 200;
  circle.raggio = 50;
  comando_rec& stuff = add('w');
  stuff.x1 = 200;
  stuff.y1 = 200;
  stuff.x2 = 2;                // colour
  stuff.y2 = bgi::SOLID_FILL;  // pattern
  view();
  EXPECT_EQ(at(200, 200), 2u);
  EXPECT_EQ(at(202, 210), 2u);   // on a grid line inside the circle (x 202)
  EXPECT_EQ(at(202, 300), 13u);  // the same grid line outside
  EXPECT_EQ(at(180, 300), 0u);
}

TEST_F(Renderer, TextIsCentredOnItsPosition) {
  comando_rec& text = add('x');
  text.x1 = bgi::DEFAULT_FONT;
  text.y1 = bgi::HORIZ_DIR;
  text.pangolo = 1;
  text.x2 = 320;
  text.y2 = 240;
  std::strcpy(text.text, "WWWW");
  view();
  EXPECT_GT(test_support::count_colour(304, 236, 319, 243, 15), 0);
  EXPECT_GT(test_support::count_colour(320, 236, 335, 243, 15), 0);
  EXPECT_EQ(test_support::count_colour(336, 230, 639, 250, 15), 0);
}

TEST_F(Renderer, RinfrescaDrawsTheGridThenTheDrawing) {
  comando_rec& line = add('l');
  line.x1 = 42;
  line.y1 = 100;
  line.x2 = 618;
  line.y2 = 100;
  rinfresca();
  EXPECT_EQ(at(42, 90), 13u);
  EXPECT_EQ(at(74, 100), 15u);  // the object is drawn over the grid line
}

}  // namespace
