#include "platform/dos/mouse_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/host/host.h"

namespace {

using dos::MouseRegisters;

class MouseDriver : public ::testing::Test {
 protected:
  void start(const std::string& script) { host::start_script_for_tests(script); }

  MouseRegisters call(std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0,
                      std::uint16_t dx = 0) {
    MouseRegisters regs;
    regs.ax = function;
    regs.bx = bx;
    regs.cx = cx;
    regs.dx = dx;
    dos::int33(regs);
    return regs;
  }
  MouseRegisters reset() { return call(0); }
  void show() { call(1); }
  void hide() { call(2); }
  std::int16_t x() { return static_cast<std::int16_t>(call(3).cx); }
  std::int16_t y() { return static_cast<std::int16_t>(call(3).dx); }
  std::uint16_t buttons() { return call(3).bx; }
  void set_position(int px, int py) {
    call(4, 0, static_cast<std::uint16_t>(px), static_cast<std::uint16_t>(py));
  }
  std::uint16_t left() { return call(5, 0).ax; }
  std::uint16_t right() { return call(5, 1).ax; }
  void range(int x1, int y1, int x2, int y2) {
    call(7, 0, static_cast<std::uint16_t>(x1), static_cast<std::uint16_t>(x2));
    call(8, 0, static_cast<std::uint16_t>(y1), static_cast<std::uint16_t>(y2));
  }
  // Calls the driver until the script's clock reaches `ms`.
  void run_until(std::uint64_t ms) {
    while (host::now_ms() < ms) {
      call(3);
    }
  }
  bool shown() { return dos::mouse_cursor().shown; }
};

TEST_F(MouseDriver, ResetAnswersInstalledWithTwoButtons) {
  start("wait 5000");
  const MouseRegisters regs = reset();
  EXPECT_EQ(regs.ax, 0xFFFF);
  EXPECT_EQ(regs.bx, 2);
}

TEST_F(MouseDriver, NoMouseLeavesResetAnsweringZero) {
  start("nomouse\nwait 5000");
  MouseRegisters regs;
  regs.ax = 0;
  regs.bx = 77;
  dos::int33(regs);
  EXPECT_EQ(regs.ax, 0);
  EXPECT_EQ(regs.bx, 77);
}

TEST_F(MouseDriver, VisibilityCounterShowsOnlyAtZero) {
  start("wait 5000");
  reset();
  EXPECT_FALSE(shown());
  show();
  EXPECT_TRUE(shown());
  show();  // counts up to 0 only: one hide hides again
  hide();
  EXPECT_FALSE(shown());
  hide();
  show();
  EXPECT_FALSE(shown()) << "two hides need two shows";
  show();
  EXPECT_TRUE(shown());
}

TEST_F(MouseDriver, ResetHidesCentresAndClearsTheRange) {
  start("wait 5000");
  reset();
  show();
  range(10, 20, 100, 200);
  set_position(50, 50);
  reset();
  EXPECT_FALSE(shown());
  EXPECT_EQ(x(), 320);
  EXPECT_EQ(y(), 240);
  set_position(639, 479);
  EXPECT_EQ(x(), 639);
  EXPECT_EQ(y(), 479);
  set_position(0, 0);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(y(), 0);
}

TEST_F(MouseDriver, ResetCentresTheCursorAfterTheUserMovedIt) {
  start("move 10 10\nwait 5000");
  EXPECT_EQ(x(), 10);
  reset();
  EXPECT_EQ(x(), 320) << "an old movement must not pull the cursor back";
  EXPECT_EQ(y(), 240);
}

TEST_F(MouseDriver, ButtonHeldThroughResetReadsUpUntilReleased) {
  start("press left\nwait 20\nrelease left\nwait 20\npress left\nwait 1000");
  reset();  // t = 1: the button is already down
  ASSERT_EQ(left(), 0);
  EXPECT_EQ(buttons(), 0);
  run_until(30);
  EXPECT_EQ(left(), 0);
  run_until(41);
  EXPECT_EQ(left(), 1) << "the next press reads down";
}

TEST_F(MouseDriver, PressSeenThenResetHidesTheSamePress) {
  start("press right\nwait 100\nrelease right\nwait 1000");
  EXPECT_EQ(right(), 2);
  reset();
  EXPECT_EQ(right(), 0);
  EXPECT_EQ(buttons(), 0);
}

TEST_F(MouseDriver, ReleaseAndPressBetweenTwoCallsCountsAsANewPress) {
  start("press left\nwait 10\nrelease left\nwait 5\npress left\nwait 1000");
  EXPECT_EQ(left(), 1);
  reset();
  EXPECT_EQ(left(), 0);
  host::delay(20);  // the release and the next press both pass unseen
  EXPECT_EQ(left(), 1);
}

TEST_F(MouseDriver, ButtonBits) {
  struct Case {
    const char* script;
    std::uint16_t left, right, both;
  };
  const Case cases[] = {
      {"wait 5000", 0, 0, 0},
      {"press left\nwait 5000", 1, 0, 1},
      {"press right\nwait 5000", 0, 2, 2},
      {"press left\npress right\nwait 5000", 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    start(c.script);
    EXPECT_EQ(left(), c.left);
    EXPECT_EQ(right(), c.right);
    EXPECT_EQ(left() | right(), c.both);
    EXPECT_EQ(buttons(), c.both);
  }
}

TEST_F(MouseDriver, ButtonStatusCountsPresses) {
  start("click 5 5\nclick 6 6\nwait 1000");
  run_until(250);
  const MouseRegisters regs = call(5, 0);
  EXPECT_EQ(regs.bx, 2);
  EXPECT_EQ(regs.cx, 6);
  EXPECT_EQ(regs.dx, 6);
  EXPECT_EQ(call(5, 0).bx, 0) << "each call reports the presses since the last";
}

TEST_F(MouseDriver, ButtonReleaseCountsReleasesNotTheOneHeld) {
  start("click 5 5\nmove 30 40\npress left\nwait 1000");
  run_until(250);
  MouseRegisters regs = call(6, 0);
  EXPECT_EQ(regs.ax, 1) << "the left button is down";
  EXPECT_EQ(regs.bx, 1) << "the click's release; the press still held is not one";
  EXPECT_EQ(regs.cx, 5);
  EXPECT_EQ(regs.dx, 5);
  EXPECT_EQ(call(6, 0).bx, 0) << "each call reports the releases since the last";
  EXPECT_EQ(call(6, 1).bx, 0);
}

TEST_F(MouseDriver, MotionCountsMickeysSinceTheLastCallButNotPlacings) {
  start("move 100 100\nwait 50\nmove 110 90\nwait 1000");
  reset();
  call(11);
  run_until(30);
  set_position(300, 300);
  run_until(250);
  const MouseRegisters regs = call(11);
  EXPECT_EQ(static_cast<std::int16_t>(regs.cx), 10);
  EXPECT_EQ(static_cast<std::int16_t>(regs.dx), -20) << "16 mickeys per 8 pixels down";
  EXPECT_EQ(call(11).cx, 0);
}

TEST_F(MouseDriver, RangeClampsAtOnceAndFromThenOn) {
  start("wait 50\nmove 500 400\nwait 50\nmove 0 0\nwait 5000");
  reset();
  range(100, 50, 200, 60);
  EXPECT_EQ(x(), 200) << "the centre lies outside: clamped at once";
  EXPECT_EQ(y(), 60);
  set_position(0, 0);
  EXPECT_EQ(x(), 100);
  EXPECT_EQ(y(), 50);
  set_position(150, 55);
  EXPECT_EQ(x(), 150);
  EXPECT_EQ(y(), 55);
  run_until(51);
  EXPECT_EQ(x(), 200);
  EXPECT_EQ(y(), 60);
  run_until(101);
  EXPECT_EQ(x(), 100);
  EXPECT_EQ(y(), 50);
}

TEST_F(MouseDriver, RangeBoundsGivenInEitherOrder) {
  start("wait 5000");
  reset();
  range(300, 200, 100, 50);
  set_position(0, 0);
  EXPECT_EQ(x(), 100);
  EXPECT_EQ(y(), 50);
  set_position(639, 479);
  EXPECT_EQ(x(), 300);
  EXPECT_EQ(y(), 200);
}

TEST_F(MouseDriver, CursorFollowsTheUserButStaysWhereTheProgramPutsIt) {
  start("move 10 20\nwait 10\nmove 30 40\nwait 5000");
  EXPECT_EQ(x(), 10);
  set_position(300, 300);
  run_until(5);
  EXPECT_EQ(x(), 300);
  EXPECT_EQ(y(), 300);
  run_until(11);
  EXPECT_EQ(x(), 30);
  EXPECT_EQ(y(), 40);
}

TEST_F(MouseDriver, EventHandlerSwapReturnsThePreviousOne) {
  start("wait 5000");
  reset();
  MouseRegisters regs;
  regs.ax = 20;
  regs.cx = 0x1F;
  regs.es = 0x1234;
  regs.dx = 0x5678;
  dos::int33(regs);
  EXPECT_EQ(regs.cx, 0);
  EXPECT_EQ(regs.es, 0);
  EXPECT_EQ(regs.dx, 0);
  regs.ax = 20;
  regs.cx = 0;
  regs.es = 0;
  regs.dx = 0;
  dos::int33(regs);
  EXPECT_EQ(regs.cx, 0x1F);
  EXPECT_EQ(regs.es, 0x1234);
  EXPECT_EQ(regs.dx, 0x5678);
  reset();
  regs.ax = 20;
  dos::int33(regs);
  EXPECT_EQ(regs.cx, 0) << "a reset removes the handler";
}

TEST_F(MouseDriver, DriverInformationAndUnknownFunctions) {
  start("wait 5000");
  const MouseRegisters info = call(36);
  EXPECT_EQ(info.bx >> 8, 8) << "major version";
  MouseRegisters regs;
  regs.ax = 99;
  regs.bx = 1;
  regs.cx = 2;
  regs.dx = 3;
  dos::int33(regs);
  EXPECT_EQ(regs.ax, 99);
  EXPECT_EQ(regs.bx, 1);
  EXPECT_EQ(regs.cx, 2);
  EXPECT_EQ(regs.dx, 3);
}

TEST_F(MouseDriver, EveryCallTakesOneMillisecond) {
  start("wait 5000");
  const std::uint64_t before = host::now_ms();
  for (int i = 0; i < 10; ++i) {
    call(3);
  }
  EXPECT_EQ(host::now_ms() - before, 10u);
}

}  // namespace
