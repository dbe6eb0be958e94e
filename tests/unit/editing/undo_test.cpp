#include "editing/undo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "edit_fixture.h"
#include "platform/bgi/bgi.h"
#include "vector/colour_state.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using namespace edit_test;
using test_support::differing_pixels;

const std::string kKey = "key a\n";
// New's box answered "Y" (a fresh press once the command before has ended).
const std::string kYes = "wait 100\nclick 85 115\n";

// Pixels that differ above the status area (which the dispatcher blanks and
// the command loop draws again).
int changed_above_status(const test_support::Screen& a, const test_support::Screen& b) {
  int found = 0;
  for (int k = 0; k < 640 * 459; ++k) {
    found += a[k] != b[k] ? 1 : 0;
  }
  return found;
}

class Undo : public EditFixture {
 protected:
  // A circle drawn through the menus, then whatever the script goes on with.
  void start_with_a_circle(const std::string& script) {
    start(kKey + script);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    before_circle_ = screen();
    ASSERT_TRUE(command(kCircleCode));
    ASSERT_EQ(drawing.cont, 1);
    circle_ = drawing.comando[0];
    with_circle_ = screen();
  }
  void expect_the_circle_kept() const {
    ASSERT_EQ(drawing.cont, 1);
    EXPECT_EQ(std::memcmp(&drawing.comando[0], &circle_, sizeof circle_), 0);
  }
  test_support::Screen before_circle_;
  test_support::Screen with_circle_;
  comando_rec circle_{};
};

TEST_F(Undo, RightAfterACircleTakesItFromScreenAndTable) {
  start_with_a_circle("");
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(changed_above_status(screen(), before_circle_), 0);
  EXPECT_EQ(changed_above_status(shown_from(ptr), before_circle_), 0);
  EXPECT_EQ(changed_above_status(shown_from(ptr1), before_circle_), 0);
}

// Commands that keep the undo screen but add no object: Undo shows the screen
// before them and keeps every object that screen shows.
struct NoObjectCase {
  const char* name;
  int16_t code;
  std::string script;
};

class UndoAfterNoObject : public Undo, public ::testing::WithParamInterface<NoObjectCase> {};

TEST_P(UndoAfterNoObject, KeepsTheLastObject) {
  start_with_a_circle(GetParam().script);
  ASSERT_TRUE(command(GetParam().code));
  ASSERT_TRUE(command(kUndoCode));
  expect_the_circle_kept();
  EXPECT_EQ(changed_above_status(screen(), with_circle_), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoAfterNoObject,
                         ::testing::Values(NoObjectCase{"Color", kColorCode, typed("4")},
                                           NoObjectCase{"Fill", kFillCode, typed("1")},
                                           NoObjectCase{"Axis", kAxisCode,
                                                        typed("300") + typed("200")},
                                           NoObjectCase{"Refresh", kRefreshCode, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, LeavesColourAndFillStyleAsTheyAre) {
  start_with_a_circle(typed("4") + typed("1"));
  ASSERT_TRUE(command(kColorCode));
  ASSERT_TRUE(command(kFillCode));
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(settings.colore, 4);
  EXPECT_EQ(settings.fill, 1);
}

TEST_F(Undo, ASecondUndoInARowChangesNothing) {
  start_with_a_circle(kKey);
  ASSERT_TRUE(command(kBarCode));
  ASSERT_EQ(drawing.cont, 2);
  ASSERT_TRUE(command(kUndoCode));
  expect_the_circle_kept();
  const auto once = screen();
  ASSERT_TRUE(command(kUndoCode));
  expect_the_circle_kept();
  EXPECT_EQ(differing_pixels(screen(), once), 0);
}

TEST_F(Undo, OnAnEmptyTableChangesNothing) {
  start();
  const auto clean = screen();
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(changed_above_status(screen(), clean), 0);
}

TEST_F(Undo, AfterNewBringsTheDrawingBack) {
  start_with_a_circle(kYes);
  ASSERT_TRUE(command(kNewCode));
  ASSERT_EQ(drawing.cont, 0);
  ASSERT_TRUE(command(kUndoCode));
  expect_the_circle_kept();
  EXPECT_EQ(changed_above_status(screen(), with_circle_), 0);
}

TEST_F(Undo, TakesThePenBackWithALineTo) {
  start(kKey + kKey);
  ASSERT_TRUE(command(kLineToCode));
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.x, 0);
  EXPECT_EQ(drawing.y, 0);
  // The next Line to starts from the pen's home again.
  ASSERT_TRUE(command(kLineToCode));
  EXPECT_EQ(at(0, 0), 15u);
}

TEST_F(Undo, AfterGridTakesTheGridSettingsBackWithItsScreen) {
  start_with_a_circle(kYes + typed("10") + typed("0"));
  ASSERT_TRUE(command(kGridCode));
  ASSERT_EQ(drawing.gridx, 10);
  ASSERT_STREQ(drawing.griglie, "10*10");
  ASSERT_TRUE(command(kUndoCode));
  // The Grid command cleared the drawing before it kept its undo screen.
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.gridx, 1);
  EXPECT_EQ(drawing.approx, 0);
  EXPECT_EQ(drawing.flag, 1);
  EXPECT_STREQ(drawing.griglie, "DEFAULT");
  EXPECT_EQ(changed_above_status(screen(), before_circle_), 0);
}

TEST_F(Undo, AfterGridOffAndRasterWorkGoesBackToTheDrawingItKept) {
  start_with_a_circle("");
  ASSERT_TRUE(command(kGridSwitchCode));
  ASSERT_EQ(drawing.flag, 0);
  drawing.bitwork = 2;
  ASSERT_TRUE(command(kUndoCode));
  // The undo screen is the one before the circle, grid shown, no raster work.
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.flag, 1);
  EXPECT_EQ(drawing.bitwork, 0);
  EXPECT_EQ(changed_above_status(screen(), before_circle_), 0);
}

TEST_F(Undo, EverySaveOfTheUndoScreenKeepsTheDrawing) {
  start();
  put(0, 'c', 100, 100, 0, 0, 10);
  drawing.cont = 1;
  drawing.x = 7;
  mark_undo_point();
  drawing.cont = 0;
  drawing.x = 0;
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].raggio, 10);
  EXPECT_EQ(drawing.x, 7);
  // Saving the clean screen keeps nothing.
  drawing.cont = 0;
  salva_schermo(ptr);
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing.cont, 1);
}

}  // namespace
