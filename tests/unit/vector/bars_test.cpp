#include "vector/bars.h"

#include <gtest/gtest.h>

#include <string>

#include "handle_scripts.h"
#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"

using namespace zorbel;

namespace {

using handle_scripts::drag;
using handle_scripts::kConfirm;

constexpr int16_t kBarCode = 10;

class Bars : public test_support::ProgramFixture {
 protected:
  void run_command(const std::string& script) {
    start(script);
    ASSERT_TRUE(run([] { dispatch(kBarCode); }));
  }
  static void expect_bar(const comando_rec& r, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int16_t depth) {
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
    EXPECT_EQ(r.pangolo, depth);
  }
};

TEST_F(Bars, AKeyAtOnceStoresTheStartBarWithTheCurrentFill) {
  start(kConfirm);
  settings.fill = bgi::HATCH_FILL;
  settings.colore = 5;
  ASSERT_TRUE(run([] { dispatch(kBarCode); }));
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  EXPECT_EQ(r.linea[0], 'h');
  expect_bar(r, 219, 189, 419, 289, 0);
  EXPECT_EQ(r.fangolo, bgi::HATCH_FILL);
  EXPECT_EQ(r.raggio, 5);
  EXPECT_EQ(at(219, 189), 15u);
  EXPECT_EQ(at(419, 289), 15u);
  EXPECT_GT(test_support::count_colour(220, 190, 418, 288, 5), 100);
  // The bar's pattern stays the fill style; the handles are gone.
  EXPECT_EQ(bgi::getfillpattern_style(), bgi::HATCH_FILL);
  EXPECT_EQ(bgi::getfillcolor(), 5);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
}

struct BarCase {
  const char* name;
  std::string script;
  int16_t x1, y1, x2, y2, depth;
};

class BarDrags : public Bars, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarDrags, StoreTheBarShown) {
  run_command(GetParam().script + kConfirm);
  ASSERT_EQ(drawing.cont, 1);
  const BarCase& c = GetParam();
  expect_bar(drawing.comando[0], c.x1, c.y1, c.x2, c.y2, c.depth);
}

const std::string kDepthThirty = drag(419, 189, 449, 189);

INSTANTIATE_TEST_SUITE_P(
    Bar, BarDrags,
    ::testing::Values(
        BarCase{"DepthThirty", kDepthThirty, 219, 189, 419, 289, 30},
        // D moves with B: the depth stays 30.
        BarCase{"BKeepsTheDepth", kDepthThirty + drag(419, 289, 470, 320), 219, 189, 470, 320, 30},
        // D follows the top edge: found on A's new row at the same depth.
        BarCase{"AMovesTheDepthRow", drag(219, 189, 200, 150) + drag(419, 150, 439, 150), 200, 150,
                419, 289, 20},
        BarCase{"ACornerMovesAlone", kDepthThirty + drag(219, 189, 250, 200), 250, 200, 419, 289,
                30},
        // D cannot pass to the left of B, nor leave its row.
        BarCase{"DepthStopsAtZero", kDepthThirty + drag(449, 189, 300, 189), 219, 189, 419, 289, 0},
        BarCase{"DepthOffItsRow", drag(419, 189, 460, 260), 219, 189, 419, 289, 41},
        // After D the cursor is free again: A goes far below D's row.
        BarCase{"DepthDragFreesTheCursor", kDepthThirty + drag(219, 189, 100, 400), 100, 400, 419,
                289, 30},
        // The drawing area keeps A below the menu bar.
        BarCase{"AStopsBelowTheMenuBar", drag(219, 189, 230, 2), 230, 16, 419, 289, 0},
        BarCase{"CornersPastEachOtherAreKept", drag(419, 289, 100, 100), 219, 189, 100, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One bar in the table, drawn with a depth of 40 and its own pattern.
class BarEdit : public Bars {
 protected:
  void prepare(const std::string& script) {
    start(script);
    comando_rec& r = drawing.comando[0];
    r.linea[0] = 'h';
    r.x1 = 100;
    r.y1 = 100;
    r.x2 = 200;
    r.y2 = 200;
    r.pangolo = 40;
    r.fangolo = bgi::SOLID_FILL;
    r.raggio = 4;
    drawing.cont = 1;
    drawing.comando[1].linea[0] = 'h';
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::setcolor(bgi::getmaxcolor());
  }
  // Lit pixels right of the front face, where only the depth is drawn.
  static int depth_pixels() { return test_support::count_colour(202, 40, 260, 198, 15); }
};

TEST_F(BarEdit, TheFirstFrameHasNoDepth) {
  prepare("wait 50\n");
  EXPECT_FALSE(run([] { barra(1, 0); }));
  EXPECT_EQ(at(200, 150), 15u);
  EXPECT_EQ(depth_pixels(), 0);
  // D's handle is at the stored depth all the same.
  EXPECT_EQ(at(235, 100), 1u);
  EXPECT_EQ(at(245, 100), 1u);
}

TEST_F(BarEdit, TheDepthShowsFromTheFirstDragStep) {
  prepare(handle_scripts::at(100, 100) + "press left\nwait 20\n" + handle_scripts::at(101, 100));
  EXPECT_FALSE(run([] { barra(1, 0); }));
  EXPECT_GT(depth_pixels(), 20);
}

TEST_F(BarEdit, TheRecordTakesTheNewPatternAndColour) {
  prepare(kConfirm);
  settings.fill = bgi::SLASH_FILL;
  settings.colore = 6;
  ASSERT_TRUE(run([] { barra(1, 0); }));
  EXPECT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  expect_bar(r, 100, 100, 200, 200, 40);
  EXPECT_EQ(r.fangolo, bgi::SLASH_FILL);
  EXPECT_EQ(r.raggio, 6);
  EXPECT_EQ(drawing.comando[1].x1, 0);
  // Replayed on a cleared screen with the new settings.
  EXPECT_EQ(test_support::count_colour(101, 101, 199, 199, 4), 0);
  EXPECT_GT(test_support::count_colour(101, 101, 199, 199, 6), 100);
  EXPECT_GT(depth_pixels(), 20);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 13), 0);
}

TEST_F(Bars, RefusedWithTheGridShownAndFastDesignOff) {
  start("wait 4000\n");
  settings.fast = 0;
  const auto before = screen();
  run([] { dispatch(kBarCode); });
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.comando[0].x1, 0);
  EXPECT_EQ(test_support::differing_pixels(before, screen()), 0);
}

}  // namespace
