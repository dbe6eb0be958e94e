#include <gtest/gtest.h>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::differing_pixels;
using test_support::read_reference;
using test_support::read_shot;
using test_support::run_zorbel;

// Every run ends through Quit with an empty table, so a clean exit also shows
// that the loop went on after the step under test.
test_support::ZorbelRun run_then_quit(const std::string& steps) {
  return run_zorbel(ZORBEL_BINARY, kStart + steps + kQuit);
}

TEST(CoreMenus, TheEditMenuRightAfterStartUp) {
  const auto run = run_then_quit("click 300 8\nwait 300\nshot edit.png\nclick 600 300\nwait 100\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(differing_pixels(read_shot(run, "edit.png"), read_reference("core_edit_menu.png")), 0);
}

TEST(CoreMenus, MenuBarBoundsAreStrict) {
  const auto run = run_then_quit(
      "shot main.png\n"
      "click 150 8\nwait 300\nshot at150.png\n"
      "click 149 8\nwait 300\nshot at149.png\nclick 600 300\nwait 100\n"
      "click 151 8\nwait 300\nshot at151.png\nclick 600 300\nwait 100\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto main_screen = read_shot(run, "main.png");
  EXPECT_EQ(differing_pixels(read_shot(run, "at150.png"), main_screen), 0);
  const auto project = read_shot(run, "at149.png");
  EXPECT_EQ(project.at(100, 100), 15);  // Project's drop-down (50, 15)-(150, 150)
  EXPECT_EQ(project.at(200, 100), main_screen.at(200, 100));
  const auto primitives = read_shot(run, "at151.png");
  EXPECT_EQ(primitives.at(200, 180), 15);  // Primitives' drop-down (150, 15)-(300, 190)
  EXPECT_EQ(primitives.at(100, 100), main_screen.at(100, 100));
}

TEST(CoreMenus, TheDropDownOpensAfterTheTitleClicksPause) {
  // The title press is held on: the drop-down comes 200 ms after it, and the
  // press that is still down through the mouse resets picks no item.
  const auto run = run_then_quit(
      "shot main.png\nmove 100 8\npress left\nwait 180\nshot paused.png\nwait 50\n"
      "shot open.png\nrelease left\nwait 100\nshot still_open.png\nclick 400 300\nwait 100\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto main_screen = read_shot(run, "main.png");
  EXPECT_EQ(differing_pixels(read_shot(run, "paused.png"), main_screen), 0);
  const auto open = read_shot(run, "open.png");
  EXPECT_EQ(open.at(100, 100), 15);  // Project's drop-down
  EXPECT_EQ(differing_pixels(read_shot(run, "still_open.png"), open), 0);
}

TEST(CoreMenus, AClickOutsideADropDownRunsNothing) {
  const auto run = run_then_quit(
      "shot main.png\nclick 100 8\nwait 300\nclick 400 300\nwait 100\nshot after.png\n"
      // the Edit item "DEFAULT" (item 2) runs nothing either
      + edit(2) + "shot after_default.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto main_screen = read_shot(run, "main.png");
  EXPECT_EQ(differing_pixels(read_shot(run, "after.png"), main_screen), 0);
  EXPECT_EQ(differing_pixels(read_shot(run, "after_default.png"), main_screen), 0);
}

TEST(CoreMenus, FastMenuOnShowsTheStripAndOffBlanksItsColumnAtOnce) {
  const auto run =
      run_then_quit(edit(11) + "shot on.png\n" + "click 300 8\nwait 300\n" +
                    "shot labels.png\nclick 300 202\nwait 5\nshot off.png\n" + "wait 100\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto on = read_shot(run, "on.png");
  EXPECT_EQ(differing_pixels(on, read_reference("core_fast_menu.png")), 0);
  for (int i = 0; i < 16; ++i) {
    const int top = 10 * i + 220;
    EXPECT_EQ(on.at(629, top + 5), i) << "swatch " << i;
    EXPECT_EQ(on.at(629, top), 0) << "outline above swatch " << i;
    EXPECT_EQ(on.at(620, top + 5), 0) << "outline left of swatch " << i;
    EXPECT_EQ(on.at(639, top + 5), 0) << "outline right of swatch " << i;
  }
  EXPECT_EQ(on.at(629, 380), 0);  // the last outline
  const auto labels = read_shot(run, "labels.png");
  EXPECT_EQ(labels.at(629, 300), on.at(629, 300));  // the strip under the open menu
  const auto off = read_shot(run, "off.png");
  int lit = 0;
  for (int py = 42; py <= 400; ++py) {
    for (int px = 620; px <= 639; ++px) {
      lit += off.at(px, py) != 0;
    }
  }
  EXPECT_EQ(lit, 0);
}

TEST(CoreMenus, AMessageStaysThreeSecondsOfProgramTime) {
  // Easy Binary with the grid shown: message 1.
  const auto run = run_then_quit("shot main.png\n" + std::string("click 500 8\nwait 300\n") +
                                 "click 500 67\nwait 3300\nshot during.png\nwait 400\n"
                                 "shot after.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto during = read_shot(run, "during.png");
  EXPECT_EQ(during.at(100, 200), 3);  // the box's frame
  EXPECT_EQ(during.at(250, 230), 0);
  int text = 0;
  for (int px = 140; px < 400; ++px) {
    text += during.at(px, 243) == 3 || during.at(px, 253) == 3;
  }
  EXPECT_GT(text, 0);
  const auto after = read_shot(run, "after.png");
  EXPECT_EQ(after.at(100, 200), read_shot(run, "main.png").at(100, 200));
}

TEST(CoreMenus, ViewShowsTheDrawingAloneUntilAClick) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot drawn.png\n" + effects(2) +
                                                 "wait 100\nshot view.png\nkey a\nwait 100\n"
                                                 "shot still.png\nclick 300 300\nwait 100\n"
                                                 "shot back.png\n" +
                                                 kQuit + "click 85 115\n");
  const auto view = read_shot(run, "view.png");
  EXPECT_EQ(view.at(150, 150), 15);  // the line alone
  EXPECT_EQ(view.at(42, 100), 0);    // no grid
  EXPECT_EQ(view.at(100, 8), 0);     // no menu bar
  EXPECT_EQ(differing_pixels(read_shot(run, "still.png"), view), 0);
  const auto drawn = read_shot(run, "drawn.png");
  EXPECT_EQ(differing_pixels(read_shot(run, "back.png"), drawn), 0);
}

}  // namespace
