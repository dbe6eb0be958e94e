// Bar3d and Pieslice through the menus of the real program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kBar = primitives(7);
const std::string kPieslice = primitives(5);
const std::string kFill = edit(1);
const std::string kRefresh = edit(5);
const std::string kColor = edit(9);
const std::string kSaveAs = project(2);

test_support::ZorbelRun run_steps(const std::string& steps) {
  return run_zorbel(ZORBEL_BINARY, kStart + steps + "wait 100\n");
}

// linea, x1, x2, y1, y2, pangolo, fangolo, raggio, curv, text
std::vector<std::string> bar_record(int x1, int y1, int x2, int y2, int depth, int fill,
                                    int colour) {
  return {"h",
          std::to_string(x1),
          std::to_string(x2),
          std::to_string(y1),
          std::to_string(y2),
          std::to_string(depth),
          std::to_string(fill),
          std::to_string(colour),
          "0",
          "*"};
}

TEST(BarsMenu, ConfirmedAtOnceAndDraggedDepthKeptByB) {
  const auto run = run_steps(kBar + kKey + kFill + typed("1") + kColor + typed("2") + kBar +
                             drag(419, 189, 449, 189) + drag(419, 289, 450, 300) + kKey +
                             "shot bars.png\n" + kSaveAs + typed("bars"));
  ASSERT_EQ(run.exit_status, 3) << run.err;
  const auto records = saved_records(run, "bars");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], bar_record(219, 189, 419, 289, 0, 0, 15));
  EXPECT_EQ(records[1], bar_record(219, 189, 450, 300, 30, 1, 2));
  const auto image = read_shot(run, "bars.png");
  // The second bar's front face is solid green, its depth edge at x = 480.
  EXPECT_EQ(count(image, 220, 190, 449, 299, 2), 230 * 110);
  EXPECT_EQ(image.at(480, 200), 15u);
}

TEST(BarsMenu, APieSliceKeepsItsPatternAfterFillColorAndRefresh) {
  const auto run =
      run_steps(kFill + typed("2") + kColor + typed("4") + kPieslice + typed("0") + typed("90") +
                typed("100") + typed("100") + typed("50") + "shot drawn.png\n" + kFill +
                typed("1") + kColor + typed("2") + kRefresh + "shot refreshed.png\n");
  ASSERT_EQ(run.exit_status, 3) << run.err;
  const auto drawn = read_shot(run, "drawn.png");
  const auto refreshed = read_shot(run, "refreshed.png");
  int differ = 0;
  for (int py = 45; py <= 105; ++py) {
    for (int px = 95; px <= 155; ++px) {
      differ += drawn.at(px, py) != refreshed.at(px, py) ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(count(refreshed, 101, 51, 149, 99, 4), 100);
  EXPECT_GT(count(refreshed, 101, 51, 149, 99, 0), 100);
  EXPECT_EQ(count(refreshed, 95, 45, 155, 105, 2), 0);
}

}  // namespace
