#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/app/program_fixture.h"
#include "vector/grid.h"

using namespace zorbel;

namespace {

constexpr unsigned kGridColour = 13;

// The x positions in row `py` (between 42 and 618) drawn in the grid colour.
std::vector<int> grid_columns(int py) {
  std::vector<int> found;
  for (int px = 40; px <= 620; ++px) {
    if (test_support::pixel(px, py) == kGridColour) {
      found.push_back(px);
    }
  }
  return found;
}

std::vector<int> grid_rows(int px) {
  std::vector<int> found;
  for (int py = 40; py <= 455; ++py) {
    if (test_support::pixel(px, py) == kGridColour) {
      found.push_back(py);
    }
  }
  return found;
}

std::vector<int> steps(int from, int to, int step) {
  std::vector<int> values;
  for (int v = from; v <= to; v += step) {
    values.push_back(v);
  }
  return values;
}

class GridDisplay : public test_support::ProgramFixture {
 protected:
  void show(int16_t range) {
    start();
    drawing.gridx = range;
    drawing.approx = 3;  // plays no part in the display
    grids();
  }
  int ink(int left, int top, int right, int bottom) {
    return test_support::count_colour(left, top, right, bottom, kGridColour);
  }
};

TEST_F(GridDisplay, DefaultGridIsAFixedRaster) {
  show(1);
  EXPECT_EQ(grid_columns(100), steps(42, 618, 32));  // 19 lines, the last on the border
  std::vector<int> rows = steps(42, 450, 24);        // 18 lines
  rows.push_back(452);                               // bottom border
  EXPECT_EQ(grid_rows(50), rows);
  EXPECT_STREQ(drawing.griglie, "DEFAULT");
  EXPECT_GT(ink(30, 26, 54, 34), 0);    // "42" above the first line
  EXPECT_GT(ink(600, 26, 636, 34), 0);  // "618"
  EXPECT_GT(ink(4, 446, 26, 454), 0);   // "450" at x = 15
  EXPECT_EQ(ink(0, 0, 639, 20), 0);     // no second label row
}

TEST_F(GridDisplay, RangeTenDrawsEveryFifthStep) {
  show(10);
  EXPECT_EQ(drawing.passox, 44);
  EXPECT_EQ(drawing.passoy, 43);
  EXPECT_EQ(grid_columns(100), (std::vector<int>{42, 262, 482, 618}));
  EXPECT_EQ(grid_rows(50), (std::vector<int>{42, 257, 452}));
  EXPECT_STREQ(drawing.griglie, "10*10");
  EXPECT_GT(ink(36, 26, 48, 34), 0);  // "0" at y = 30
  EXPECT_GT(ink(250, 0, 274, 5), 0);  // "44" at y = 1
  EXPECT_EQ(ink(250, 26, 274, 34), 0);
  EXPECT_GT(ink(470, 0, 494, 5), 0);   // "88" at y = 1
  EXPECT_GT(ink(8, 38, 22, 46), 0);    // "0" at the first row
  EXPECT_EQ(ink(0, 250, 30, 264), 0);  // the odd row carries no label
}

TEST_F(GridDisplay, RangeTwoHundredDrawsALineEveryTenPixels) {
  show(200);
  std::vector<int> columns = steps(42, 612, 10);
  EXPECT_EQ(columns.size(), 58u);
  columns.push_back(618);
  EXPECT_EQ(grid_columns(47), columns);
  const std::vector<int> rows = steps(42, 452, 10);
  EXPECT_EQ(rows.size(), 42u);
  EXPECT_EQ(grid_rows(47), rows);
  EXPECT_STREQ(drawing.griglie, "200*200");
}

TEST_F(GridDisplay, RangeTwoLeavesOnlyTheFirstLinesAndTheBorders) {
  show(2);
  EXPECT_EQ(grid_columns(100), (std::vector<int>{42, 618}));
  EXPECT_EQ(grid_rows(50), (std::vector<int>{42, 452}));
  EXPECT_STREQ(drawing.griglie, "2*2");
}

TEST_F(GridDisplay, HiddenGridClearsAndKeepsTheCaption) {
  show(10);
  drawing.flag = 0;
  drawing.gridx = 1;
  grids();
  EXPECT_EQ(ink(0, 0, 639, 479), 0);
  EXPECT_STREQ(drawing.griglie, "10*10");
}

}  // namespace
