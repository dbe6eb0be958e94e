// Keys struck where the editor takes only the mouse (the start-up screen, the
// wait for a menu click) do not act later; keys typed once a command runs
// are its type-ahead.
#include <gtest/gtest.h>

#include <string>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

std::string save_as(const std::string& name) {
  return project(2) + typed(name);
}

TEST(CoreStaleKeys, AKeyOnTheStartUpScreenLeavesTheFirstCircleToTheMouse) {
  const auto run = run_zorbel(
      ZORBEL_BINARY, "wait 100\nkey a\nwait 100\nclick 320 400\nwait 100\n" + primitives(3) +
                         "shot open.png\n" + drag(419, 239, move(459, 239)) + kKey +
                         "shot drawn.png\n" + save_as("circle") + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto open = read_shot(run, "open.png");
  EXPECT_GT(count(open, 314, 234, 324, 244, 1), 0) << "the centre's handle";
  EXPECT_GT(count(open, 414, 234, 424, 244, 1), 0) << "the radius handle";
  const auto records = saved_records(run, "circle");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0][0], "c");
  EXPECT_EQ(records[0][7], "140") << "the drag set the radius";
  const auto drawn = read_shot(run, "drawn.png");
  EXPECT_EQ(drawn.at(459, 239), 15u);
}

TEST(CoreStaleKeys, KeysWhileTheMenusWaitAnswerNoPrompt) {
  // "3 Enter" typed while the loop waits for a click, then Pointed Line with
  // its four answers typed at once after the item's click.
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + "type 3\nkey enter\nwait 100\n" + primitives(1) +
                                    "type 10\nkey enter\ntype 20\nkey enter\n"
                                    "type 30\nkey enter\ntype 40\nkey enter\n"
                                    "wait 100\n" +
                                    save_as("line") + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "line");
  ASSERT_EQ(records.size(), 1u);
  // linea, x1, x2, y1, y2: the first point (10, 20), the second (30, 40).
  EXPECT_EQ(records[0][0], "l");
  EXPECT_EQ(records[0][1], "10");
  EXPECT_EQ(records[0][3], "20");
  EXPECT_EQ(records[0][2], "30");
  EXPECT_EQ(records[0][4], "40");
}

}  // namespace
