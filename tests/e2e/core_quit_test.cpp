#include <gtest/gtest.h>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::differing_pixels;
using test_support::read_reference;
using test_support::read_shot;
using test_support::run_zorbel;

constexpr int kScriptEnded = 3;  // the run went on to the script's end

TEST(CoreQuit, WithNoObjectsQuitExitsAtOnce) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kQuit + "wait 100\nshot never.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(run.dir / "never.png"));
}

struct BoxClick {
  const char* name;
  int x;
  int y;
  int exit_status;
};

class CoreQuitBox : public ::testing::TestWithParam<BoxClick> {};

TEST_P(CoreQuitBox, OnlyNCancels) {
  const BoxClick& click = GetParam();
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot drawn.png\n" + kQuit +
                                    "shot box.png\nclick " + std::to_string(click.x) + " " +
                                    std::to_string(click.y) + "\nwait 100\nshot after.png\n");
  EXPECT_EQ(run.exit_status, click.exit_status) << run.err;
  EXPECT_EQ(differing_pixels(read_shot(run, "box.png"), read_reference("core_quit_box.png")), 0);
  if (click.exit_status == kScriptEnded) {
    EXPECT_EQ(differing_pixels(read_shot(run, "after.png"), read_shot(run, "drawn.png")), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Clicks, CoreQuitBox,
                         ::testing::Values(BoxClick{"N", 85, 115, kScriptEnded},
                                           BoxClick{"Y", 125, 115, 0},
                                           BoxClick{"Elsewhere", 300, 300, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoreClose, WithNothingToLoseTheProgramEndsAtOnce) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + "close\nwait 100\nshot never.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(run.dir / "never.png"));
}

TEST(CoreClose, WithObjectsOnlyYQuits) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine +
                                                 "shot drawn.png\nclose\nwait 100\n"
                                                 "shot box.png\nclick 300 300\nwait 100\n"
                                                 "shot cancelled.png\nclick 85 115\nwait 100\n"
                                                 "shot still.png\n"
                                                 "close\nwait 100\nclick 125 115\nwait 100\n"
                                                 "shot never.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto drawn = read_shot(run, "drawn.png");
  const auto box = read_shot(run, "box.png");
  // The same box as Quit's, though the loop was waiting with centred titles.
  EXPECT_EQ(differing_pixels(box, read_reference("core_quit_box.png")), 0);
  EXPECT_EQ(differing_pixels(read_shot(run, "cancelled.png"), drawn), 0);
  // (85, 115) is no menu title: the cancelled box left the loop waiting as before.
  EXPECT_EQ(differing_pixels(read_shot(run, "still.png"), drawn), 0);
  EXPECT_FALSE(std::filesystem::exists(run.dir / "never.png"));
}

TEST(CoreClose, DuringACommandItActsWhenTheCommandEnds) {
  // View waits for its click; the close is taken up once View has put the
  // clean screen back.
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + effects(2) +
                                                 "wait 100\nshot view.png\nclose\nwait 100\n"
                                                 "shot still_view.png\nclick 300 300\nwait 100\n"
                                                 "shot box.png\nclick 125 115\nwait 100\n"
                                                 "shot never.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(differing_pixels(read_shot(run, "still_view.png"), read_shot(run, "view.png")), 0);
  EXPECT_EQ(differing_pixels(read_shot(run, "box.png"), read_reference("core_quit_box.png")), 0);
  EXPECT_FALSE(std::filesystem::exists(run.dir / "never.png"));
}

TEST(CoreClose, WhileADropDownIsOpenItActsAtOnce) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot drawn.png\n" +
                                                 "click 100 8\nwait 300\nclose\nwait 100\n"
                                                 "shot box.png\nclick 85 115\nwait 100\n"
                                                 "shot cancelled.png\n");
  EXPECT_EQ(run.exit_status, kScriptEnded) << run.err;
  const auto box = read_shot(run, "box.png");
  EXPECT_EQ(box.at(100, 180), 15);  // the box's panel
  // The Project drop-down (50, 15)-(150, 150) is gone above the box.
  EXPECT_EQ(box.at(140, 20), read_shot(run, "drawn.png").at(140, 20));
  EXPECT_EQ(differing_pixels(read_shot(run, "cancelled.png"), read_shot(run, "drawn.png")), 0);
}

}  // namespace
