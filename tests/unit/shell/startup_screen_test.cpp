#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bgi/bgi.h"
#include "shell/startup.h"
#include "support/app/program_fixture.h"

namespace {

using namespace zorbel;
using test_support::count_colour;

class StartupScreen : public test_support::ProgramFixture {
 protected:
  void SetUp() override {
    start();
    bgi::cleardevice();
    draw_startup_screen();
  }
};

// The panel spans (219, 139)-(419, 339) in colour 8 inside its outline; every
// text and the emblem are drawn in colour 0 inside it. A band along each side
// of the panel's inside holds no ink, so nothing touches or leaves the panel.
TEST_F(StartupScreen, EveryTextStaysInsideThePanelWithAMargin) {
  constexpr int kLeft = 219, kTop = 139, kRight = 419, kBottom = 339;
  constexpr int kMargin = 5;
  EXPECT_EQ(count_colour(kLeft + 1, kTop + 1, kLeft + kMargin, kBottom - 1, 0), 0) << "left";
  EXPECT_EQ(count_colour(kRight - kMargin, kTop + 1, kRight - 1, kBottom - 1, 0), 0) << "right";
  EXPECT_EQ(count_colour(kLeft + 1, kTop + 1, kRight - 1, kTop + kMargin, 0), 0) << "top";
  EXPECT_EQ(count_colour(kLeft + 1, kBottom - kMargin, kRight - 1, kBottom - 1, 0), 0) << "bottom";
  // The title is there: ink in its row band, across most of the panel.
  int title_left = kRight, title_right = kLeft;
  for (int y = 145; y <= 172; ++y) {
    for (int x = kLeft + 1; x < kRight; ++x) {
      if (at(x, y) == 0) {
        title_left = std::min(title_left, x);
        title_right = std::max(title_right, x);
      }
    }
  }
  EXPECT_GT(title_right - title_left, 150);
}

}  // namespace
