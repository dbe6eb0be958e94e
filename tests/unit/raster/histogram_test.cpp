// The colour histogram: counts over the working area only, bars of
// min(349, count / 100) rows in their own colour, the frame, the captions and
// the screen given back after the click.
#include <gtest/gtest.h>

#include "raster/histogram.h"
#include "raster_fixture.h"
#include "shell/dispatcher.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace raster_test {
namespace {

class Histogram : public RasterFixture {
 protected:
  // Rows from 449 upwards whose four pixels of the colour's bar show it.
  static int bar_height(int colour) {
    const int left = 121 + 10 * colour;
    int h = 0;
    while (449 - h >= 0 &&
           count_colour(left, 449 - h, left + 3, 449 - h, static_cast<unsigned>(colour)) == 4) {
      ++h;
    }
    return h;
  }
};

TEST_F(Histogram, AnAllBlackAreaGivesAFullBarForColour0Only) {
  begin();
  paint([](int, int) { return 0; });
  istogramma();
  EXPECT_DOUBLE_EQ(histogram.col[0], 283077 / 100.0);
  for (int c = 1; c <= 15; ++c) {
    EXPECT_EQ(histogram.col[c], 0.0) << c;
  }
  // The bar covers the hatch from row 449 up to row 101; row 100 is the
  // frame's outline in the drawing colour.
  EXPECT_EQ(count_colour(121, 101, 124, 449, 0), 4 * 349);
  EXPECT_EQ(count_colour(121, 100, 124, 100, 15), 4);
  EXPECT_GT(count_colour(281, 101, 298, 449, 6), 0);
  for (int c = 1; c <= 15; ++c) {
    if (c != 6) {
      EXPECT_EQ(count_colour(121 + 10 * c, 101, 124 + 10 * c, 449, static_cast<unsigned>(c)), 0)
          << c;
    }
  }
}

TEST_F(Histogram, BarHeightIsTheCountDividedBy100UpTo349Rows) {
  const struct {
    int colour;
    int pixels;
    int height;
  } kBars[] = {
      {1, 99, 0},      {2, 100, 1},     {3, 199, 1},     {4, 200, 2},
      {5, 34900, 349}, {7, 34899, 348}, {8, 40000, 349}, {10, 1, 0},
  };
  begin();
  // Colour by colour, row-major runs from the top of the working area.
  static int limits[16];
  int next = 0;
  for (const auto& bar : kBars) {
    next += bar.pixels;
    limits[bar.colour] = next;
  }
  paint([&](int x, int y) {
    // Outside the working area: colour 9, which must not be counted.
    if (y < 16 || y > 458 || x == 639) {
      return 9;
    }
    const int index = (y - 16) * 639 + x;
    for (const auto& bar : kBars) {
      if (index < limits[bar.colour]) {
        return bar.colour;
      }
    }
    return 0;
  });
  istogramma();
  for (const auto& bar : kBars) {
    EXPECT_EQ(histogram.col[bar.colour], bar.pixels / 100.0) << bar.colour;
    EXPECT_EQ(bar_height(bar.colour), bar.height) << bar.colour;
  }
  EXPECT_EQ(histogram.col[9], 0.0);
  EXPECT_EQ(bar_height(9), 0);
}

TEST_F(Histogram, WritesTheCaptionVerticallyAndALabelUnderEveryBar) {
  begin();
  paint([](int, int) { return 0; });
  istogramma();
  // "PIXEL NUMBER": twelve 8-pixel characters stacked around y = 275.
  EXPECT_GT(count_colour(72, 227, 88, 323, 15), 0);
  EXPECT_EQ(count_colour(60, 16, 99, 215, 15), 0);
  EXPECT_EQ(count_colour(60, 335, 99, 458, 15), 0);
  for (int c = 0; c <= 15; ++c) {
    const int b = 120 + 10 * c;
    EXPECT_GT(count_colour(b - 4, 462, b + 4, 478, 15), 0) << c;
  }
  EXPECT_EQ(count_colour(101, 460, 114, 479, 15), 0);
}

TEST_F(Histogram, TheMenuItemWaitsForAClickAndGivesTheScreenBack) {
  begin("wait 200\nclick 320 240");
  paint(many_levels);
  const test_support::Screen before = screen();
  must_run([] { dispatch(41); });
  EXPECT_EQ(test_support::differing_pixels(screen(), before), 0);
  EXPECT_EQ(drawing.bitwork, 0);
}

TEST_F(Histogram, TheChartStaysUntilTheClick) {
  begin();
  paint([](int, int) { return 0; });
  EXPECT_FALSE(run([] { dispatch(41); }));  // still waiting for the click
  EXPECT_EQ(count_colour(121, 101, 124, 449, 0), 4 * 349);
  EXPECT_EQ(count_colour(100, 100, 300, 100, 15), 201);
}

TEST_F(Histogram, IsRefusedWhileTheGridIsShown) {
  begin();
  paint(many_levels);
  drawing.flag = 1;
  must_run([] { dispatch(41); });
  EXPECT_EQ(message_seen(), 1);
  EXPECT_EQ(first_difference(many_levels), "");
}

}  // namespace
}  // namespace raster_test
