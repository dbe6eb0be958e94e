// Color, Fill, the colour strip, Stuff and Style through the menus of the
// real program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kCircleAtOnce = primitives(3) + "key a\nwait 100\n";  // (319, 239), radius 100
const std::string kStuff = edit(0);
const std::string kFill = edit(1);
const std::string kRefresh = edit(5);
const std::string kColor = edit(9);
const std::string kFastMenuSwitch = edit(11);
const std::string kStyle = effects(1);
const std::string kSaveAs = project(2);

std::string click(int px, int py) {
  return "click " + std::to_string(px) + " " + std::to_string(py) + "\nwait 100\n";
}

test_support::ZorbelRun run_steps(const std::string& steps) {
  // The run ends with the script (exit 3), objects and all.
  return run_zorbel(ZORBEL_BINARY, kStart + steps + "wait 100\n");
}

// The square inside the circle at (319, 239) of radius 100.
constexpr int kInLeft = 250, kInTop = 170, kInRight = 388, kInBottom = 308;
constexpr int kInPixels = (kInRight - kInLeft + 1) * (kInBottom - kInTop + 1);

TEST(FillMenu, SolidRedInsideACircleStoredAndRedrawnByRefresh) {
  const auto run = run_steps(kCircleAtOnce + kColor + typed("4") + kFill + typed("1") + kStuff +
                             click(319, 239) + "shot stuffed.png\n" + kRefresh +
                             "shot refreshed.png\n" + kSaveAs + typed("drw"));
  ASSERT_EQ(run.exit_status, 3) << run.err;
  for (const char* shot : {"stuffed.png", "refreshed.png"}) {
    SCOPED_TRACE(shot);
    const auto image = read_shot(run, shot);
    ASSERT_EQ(image.width, 640);
    EXPECT_EQ(count(image, kInLeft, kInTop, kInRight, kInBottom, 4), kInPixels);
    EXPECT_EQ(image.at(419, 239), 15u);
    EXPECT_NE(image.at(100, 239), 4u);
    // The status bar: the red swatch and "FILL:" 1.
    EXPECT_EQ(count(image, 91, 462, 138, 476, 4), 48 * 15);
  }
  const auto records = saved_records(run, "drw");
  ASSERT_EQ(records.size(), 2u);
  // linea, x1, x2, y1, y2, ...
  EXPECT_EQ(records[1][0], "w");
  EXPECT_EQ(records[1][1], "319");
  EXPECT_EQ(records[1][2], "4");
  EXPECT_EQ(records[1][3], "239");
  EXPECT_EQ(records[1][4], "1");
}

TEST(FillMenu, StyleEndedByARightClickBringsTheDrawingBack) {
  const auto run = run_steps(kCircleAtOnce + "shot before.png\n" + kStyle + click(600, 400) +
                             "shot first_style.png\n" + click(600, 400) + click(600, 400) +
                             "rclick 600 400\nwait 300\nshot after.png\n");
  ASSERT_EQ(run.exit_status, 3) << run.err;
  const auto before = read_shot(run, "before.png");
  const auto first = read_shot(run, "first_style.png");
  const auto after = read_shot(run, "after.png");
  // Style 0 clears the top-left quarter to black inside its white outline.
  EXPECT_EQ(count(first, 1, 1, 308, 238, 0), 308 * 238);
  EXPECT_EQ(first.at(309, 100), 15u);
  EXPECT_EQ(test_support::differing_pixels(before, after), 0);
}

TEST(FillMenu, TheBlackSwatchMakesTheColourBlack) {
  const auto run = run_steps("shot white.png\n" + kFastMenuSwitch + "wait 200\n" + click(629, 225) +
                             "wait 200\nshot black.png\n" + kCircleAtOnce + kStuff +
                             click(319, 239) + "shot stuffed.png\n");
  ASSERT_EQ(run.exit_status, 3) << run.err;
  EXPECT_EQ(count(read_shot(run, "white.png"), 91, 462, 138, 476, 15), 48 * 15);
  EXPECT_EQ(count(read_shot(run, "black.png"), 91, 462, 138, 476, 0), 48 * 15);
  // Stuff now fills with black: the grid inside the circle is gone.
  const auto stuffed = read_shot(run, "stuffed.png");
  EXPECT_EQ(count(stuffed, kInLeft, kInTop, kInRight, kInBottom, 0), kInPixels);
}

}  // namespace
