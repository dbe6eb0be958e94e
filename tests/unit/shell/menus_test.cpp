#include "shell/menus.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "vector/colour_state.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"

using namespace zorbel;

namespace {

class Menus : public test_support::ProgramFixture {
 protected:
  void SetUp() override {
    start();
    bgi::cleardevice();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  }
  // Pixels that differ between two screens inside a rectangle.
  static int differences(const test_support::Screen& a, const test_support::Screen& b, int left,
                         int top, int right, int bottom) {
    int found = 0;
    for (int py = top; py <= bottom; ++py) {
      for (int px = left; px <= right; ++px) {
        const size_t at = static_cast<size_t>(py * 640 + px);
        found += a[at] != b[at];
      }
    }
    return found;
  }
  static test_support::Screen edit_menu(int16_t grid, int16_t fast_menu, int16_t design) {
    drawing.flag = grid;
    command_loop.velox = fast_menu;
    settings.fast = design;
    bgi::cleardevice();
    bgi::setfillstyle(bgi::SOLID_FILL, 15);
    bgi::setcolor(0);
    draw_drop_down(3);
    return test_support::current_screen();
  }
  static int row_top(int k) { return 30 + 15 * k; }
};

TEST_F(Menus, ConditionalEditLabelsFollowTheirSwitches) {
  const auto start_state = edit_menu(1, 0, 1);  // "Grid Off", "Fast Menu on", "fast design off"
  const auto switched = edit_menu(0, 1, 0);     // "Grid On", "Fast Menu off", "fast design on"
  EXPECT_EQ(differences(start_state, switched, 250, 15, 400, row_top(10) - 1), 0);
  for (int k = 10; k <= 12; ++k) {
    EXPECT_GT(differences(start_state, switched, 260, row_top(k), 399, row_top(k) + 7), 0) << k;
  }
  EXPECT_EQ(differences(start_state, switched, 250, row_top(13), 400, 250), 0);
  // "Fast Menu off" is one character longer than "Fast Menu on".
  auto ink_of_13th_character = [](const test_support::Screen& shown) {
    int found = 0;
    for (int py = row_top(11); py <= row_top(11) + 7; ++py) {
      for (int px = 260 + 12 * 8; px < 260 + 13 * 8; ++px) {
        found += shown[static_cast<size_t>(py * 640 + px)] == 0;
      }
    }
    return found;
  };
  EXPECT_EQ(ink_of_13th_character(start_state), 0);
  EXPECT_GT(ink_of_13th_character(switched), 0);
  command_loop.velox = 0;
}

TEST_F(Menus, LaplaceLabelsCarryTheDegreeSign) {
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::setcolor(0);
  draw_drop_down(5);
  for (int k = 18; k <= 20; ++k) {
    // "Filter of Laplace N" is 19 characters; the sign is the 20th.
    const int left = 440 + 19 * 8;
    EXPECT_GT(test_support::count_colour(left, row_top(k), left + 7, row_top(k) + 7, 0), 0) << k;
  }
}

TEST_F(Menus, TheStatusBarWipesTheOldObjectNumber) {
  drawing.cont = 9;
  draw_status_bar();
  drawing.cont = 10;
  draw_status_bar();
  const auto twice = screen();
  bgi::cleardevice();
  draw_status_bar();
  EXPECT_EQ(differences(twice, screen(), 0, 459, 639, 479), 0);
}

TEST_F(Menus, TheStatusBarShowsItsValues) {
  settings.colore = 4;
  drawing.x = 123;
  drawing.y = 45;
  settings.fill = 7;
  std::strcpy(drawing.griglie, "10*10");
  draw_status_bar();
  const auto shown = screen();
  EXPECT_EQ(at(100, 470), 4u);  // the colour swatch
  EXPECT_EQ(at(90, 470), 15u);  // its white outline
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::outtextxy(332, 469, "123");
  bgi::outtextxy(390, 469, "45");
  bgi::outtextxy(498, 469, "10*10");
  bgi::outtextxy(620, 469, "7");
  const auto expected = screen();
  EXPECT_EQ(differences(shown, expected, 332, 469, 360, 476), 0);
  EXPECT_EQ(differences(shown, expected, 390, 469, 415, 476), 0);
  EXPECT_EQ(differences(shown, expected, 498, 469, 554, 476), 0);
  EXPECT_EQ(differences(shown, expected, 620, 469, 638, 476), 0);
  settings.colore = 15;
  settings.fill = 0;
}

}  // namespace
