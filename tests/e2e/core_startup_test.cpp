#include <gtest/gtest.h>

#include "script_steps.h"
#include "support/app/program_fixture.h"
#include "support/platform/run_zorbel.h"

namespace {

using test_support::differing_pixels;
using test_support::read_reference;
using test_support::read_shot;
using test_support::run_zorbel;

TEST(CoreStartup, TheStartScreenStaysUntilALeftClick) {
  const auto run = run_zorbel(ZORBEL_BINARY,
                              "wait 100\nshot first.png\nkey a\nkey enter\nwait 500\n"
                              "rclick 320 400\nwait 500\nshot after_keys.png\n"
                              "click 320 400\nwait 100\nshot grid.png\n" +
                                  script_steps::kQuit);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto first = read_shot(run, "first.png");
  EXPECT_EQ(differing_pixels(first, read_reference("core_startup.png")), 0);
  EXPECT_EQ(differing_pixels(read_shot(run, "after_keys.png"), first), 0);
  const auto grid = read_shot(run, "grid.png");
  EXPECT_GT(differing_pixels(grid, first), 0);
  EXPECT_EQ(grid.at(320, 240), 0);  // the panel is gone
}

TEST(CoreStartup, TheGridScreenComesBackPixelForPixel) {
  const auto run =
      run_zorbel(ZORBEL_BINARY, script_steps::kStart + "shot main.png\n" + script_steps::kQuit);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto main_screen = read_shot(run, "main.png");
  ASSERT_EQ(main_screen.width, 640);

  // The grid as the program draws it before the start-up screen.
  test_support::start_program();
  const auto grid = test_support::current_screen();
  test_support::stop_program();
  int differing = 0;
  for (int py = 16; py < 459; ++py) {  // between the menu bar and the status bar
    for (int px = 0; px < 640; ++px) {
      differing += main_screen.at(px, py) != grid[static_cast<size_t>(py * 640 + px)];
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(CoreStartup, TheStatusBarShowsTheStartValues) {
  const auto run =
      run_zorbel(ZORBEL_BINARY, script_steps::kStart + "shot main.png\n" + script_steps::kQuit);
  const auto main_screen = read_shot(run, "main.png");
  EXPECT_EQ(differing_pixels(main_screen, read_reference("core_main_screen.png")), 0);
  // The colour swatch: colour 15 inside a white outline.
  for (int py = 461; py <= 477; ++py) {
    for (int px = 90; px <= 139; ++px) {
      ASSERT_EQ(main_screen.at(px, py), 15) << px << "," << py;
    }
  }
  EXPECT_EQ(main_screen.at(10, 470), 4);  // red frames
  EXPECT_EQ(main_screen.at(639, 470), 4);
}

TEST(CoreStartup, NoMouseEndsWithCodeOneInTextMode) {
  const auto run = run_zorbel(ZORBEL_BINARY, "nomouse\nwait 100\nclick 10 10\n");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.out, "ZORBEL: Mouse not present. Zorbel can't continue");
}

TEST(CoreStartup, NoGraphicsEndsWithCodeOneAfterAKey) {
  const auto run = run_zorbel(ZORBEL_BINARY, "nographics\nwait 100\nkey x\n");
  EXPECT_EQ(run.exit_status, 1) << run.err;
  EXPECT_EQ(run.out.rfind("graphic error ", 0), 0u) << run.out;
  const auto line_end = run.out.find('\n');
  ASSERT_NE(line_end, std::string::npos);
  EXPECT_GT(line_end, std::string("graphic error ").size());
  EXPECT_EQ(run.out.substr(line_end + 1), "Hit any key to stop execution");

  const auto waiting = run_zorbel(ZORBEL_BINARY, "nographics\n");
  EXPECT_EQ(waiting.exit_status, 3);  // still waiting for its key when the script ended
}

}  // namespace
