#include "vector/coord.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "vector/grid.h"
#include "zorblib/box.h"

using namespace zorbel;

namespace {

class Coordinates : public test_support::ProgramFixture {
 protected:
  // The message port as coord() should leave it, drawn independently.
  static test_support::Screen expected_panel(const char* xs, const char* ys) {
    bgi::cleardevice();
    porta(100, 50);
    bgi::setcolor(3);
    bgi::outtextxy(2, 10, "X:");
    bgi::outtextxy(20, 10, xs);
    bgi::outtextxy(2, 30, "Y:");
    bgi::outtextxy(20, 30, ys);
    return test_support::current_screen();
  }
  static int panel_differences(const test_support::Screen& a, const test_support::Screen& b) {
    int found = 0;
    for (int py = 0; py <= 50; ++py) {
      for (int px = 0; px <= 100; ++px) {
        found += a[static_cast<size_t>(py * 640 + px)] != b[static_cast<size_t>(py * 640 + px)];
      }
    }
    return found;
  }
  test_support::Screen run_coord(int16_t range) {
    start("click 262 257\nwait 50\nclick 400 400\nwait 50\nrclick 10 10\n");
    drawing.gridx = range;
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    EXPECT_TRUE(run(coord));
    return screen();
  }
};

TEST_F(Coordinates, DefaultGridShowsPixelsOfTheLastLeftClick) {
  const auto shown = run_coord(1);
  EXPECT_EQ(panel_differences(shown, expected_panel("400", "400")), 0);
}

TEST_F(Coordinates, OtherGridsShowGridUnits) {
  const auto shown = run_coord(10);
  EXPECT_EQ(panel_differences(shown, expected_panel("8", "8")), 0);  // (400-42)/44, (400-42)/43
}

}  // namespace
