#include "editing/axis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "edit_fixture.h"
#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using namespace edit_test;
using test_support::count_colour;
using test_support::differing_pixels;

class Axis : public EditFixture {
 protected:
  void start_blank(const std::string& script = "") {
    start(script);
    drawing.flag = 0;
    bgi::cleardevice();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    salva_schermo(ptr);
  }
  // The four arms end exactly at x = 610, x = 175, y = 448 and y = 25.
  void expect_arms(int cx, int cy) const {
    EXPECT_EQ(at(cx, cy), 15u);
    EXPECT_EQ(count_colour(175, cy, 610, cy, 15), 610 - 175 + 1);
    EXPECT_EQ(count_colour(cx, 25, cx, 448, 15), 448 - 25 + 1);
    EXPECT_EQ(at(174, cy), 0u);
    EXPECT_EQ(at(611, cy), 0u);
    EXPECT_EQ(at(cx, 24), 0u);
    EXPECT_EQ(at(cx, 449), 0u);
  }
};

// Ink of the letter centred at (px, py): an 8 x 8 cell from (px - 4, py - 4).
int letter_ink(int px, int py) {
  return count_colour(px - 4, py - 4, px + 3, py + 3, 15);
}

TEST_F(Axis, FourArmsFromTheCentreAndTheirLetters) {
  start_blank();
  axis(300, 200);
  expect_arms(300, 200);
  // "X" and "Y" centred on (610, 210) and (310, 448): their cells lie off the
  // arms, and there is no ink anywhere else.
  EXPECT_GT(letter_ink(610, 210), 0);
  EXPECT_GT(letter_ink(310, 448), 0);
  EXPECT_EQ(count_colour(0, 0, 639, 479, 15),
            (610 - 175 + 1) + (448 - 25 + 1) - 1 + letter_ink(610, 210) + letter_ink(310, 448));
  // Left and bottom justification afterwards: text written at (100, 100)
  // lies right of x = 100 and above y = 100.
  bgi::cleardevice();
  bgi::outtextxy(100, 100, "M");
  EXPECT_GT(count_colour(100, 92, 107, 99, 15), 0);
  EXPECT_EQ(count_colour(0, 0, 639, 479, 15), count_colour(100, 92, 107, 99, 15));
}

TEST_F(Axis, TheCentreIsInGridUnits) {
  start_blank();
  drawing.gridx = 10;  // x_pos(5) = 262, y_pos(5) = 257
  axis(5, 5);
  expect_arms(262, 257);
}

TEST_F(Axis, TheCommandAsksTheCentreAndKeepsTheScreenBeforeForUndo) {
  start_blank(typed("300") + typed("200"));
  put(0, 'c', 100, 300, 0, 0, 20);
  show_table(1);
  const auto before = screen();
  ASSERT_TRUE(command(kAxisCode));
  expect_arms(300, 200);
  EXPECT_EQ(count_colour(30, 440, 600, 470, 3), 0);  // the prompt bar is gone
  EXPECT_EQ(drawing.cont, 1);                        // nothing stored
  EXPECT_EQ(drawing.comando[1].linea[0], '*');
  const auto with_axes = screen();
  EXPECT_EQ(differing_pixels(shown_from(ptr), with_axes), 0);
  EXPECT_EQ(differing_pixels(shown_from(ptr1), before), 0);
}

TEST_F(Axis, RefreshTakesThemAway) {
  start(typed("300") + typed("200"));
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  ASSERT_TRUE(command(kAxisCode));
  ASSERT_EQ(at(500, 200), 15u);
  ASSERT_TRUE(command(kRefreshCode));
  EXPECT_EQ(count_colour(0, 0, 639, 479, 15), 0);
}

TEST_F(Axis, IsRefusedOverRasterWork) {
  start_blank(typed("300") + typed("200") + kMessageTime);
  drawing.bitwork = 1;
  const auto before = screen();
  ASSERT_TRUE(command(kAxisCode));
  EXPECT_EQ(count_colour(0, 0, 639, 479, 15), 0);
  EXPECT_EQ(differing_pixels(screen(), before), 0);
}

}  // namespace
