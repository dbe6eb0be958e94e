// Bar3d and Pieslice through the menus of the real program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core_script.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace core_script;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kBar = primitives(7);
const std::string kPieslice = primitives(5);
const std::string kFill = edit(1);
const std::string kRefresh = edit(5);
const std::string kColor = edit(9);
const std::string kSaveAs = project(2);
const std::string kKey = "key a\nwait 100\n";

std::string typed(const std::string& answer) {
  return "type " + answer + "\nkey enter\nwait 100\n";
}
std::string move(int px, int py) {
  return "move " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\n";
}
// Press left on the handle, move, end the drag with the right button.
std::string drag(int fx, int fy, int tx, int ty) {
  return move(fx, fy) + "press left\nwait 20\n" + move(tx, ty) +
         "press right\nwait 20\nrelease left\nwait 20\nrelease right\nwait 20\n";
}

test_support::ZorbelRun run_steps(const std::string& steps) {
  return run_zorbel(ZORBEL_BINARY, kStart + steps + "wait 100\n");
}

std::vector<std::vector<std::string>> saved_records(const test_support::ZorbelRun& run,
                                                    const std::string& name) {
  std::ifstream in(run.dir / (name + ".zbl"));
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> words;
  std::string word;
  while (in >> word) {
    words.push_back(word);
    if (words.size() == 10) {
      records.push_back(words);
      words.clear();
    }
  }
  return records;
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

int count(const support::IndexedPng& image, int left, int top, int right, int bottom,
          unsigned colour) {
  int found = 0;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      found += image.at(px, py) == colour ? 1 : 0;
    }
  }
  return found;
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
