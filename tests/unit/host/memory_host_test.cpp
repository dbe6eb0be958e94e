// The host of a program drawing in memory: the virtual clock its waits move,
// the scripted keys and mouse on that clock, the budget that answers every
// wait for a key, and the end of a program that still waits after it.
#include "platform/host/memory/memory_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "gif_reading.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"
#include "platform/dos/host_port.h"
#include "platform/dos/mouse_driver.h"
#include "support/platform/scratch.h"

namespace {

using host::memory::MemoryHost;
using host::memory::Run;

void start(const std::string& input, std::uint64_t budget_ms = 10000,
           const std::string& gif_path = "") {
  bgi::reset_for_tests();
  Run run;
  host::memory::InputScript script = host::memory::parse_input_script(input);
  ASSERT_EQ(script.error_line, 0) << script.why;
  run.input = std::move(script.events);
  run.budget_ms = budget_ms;
  if (!gif_path.empty()) {
    std::string error;
    run.gif = host::memory::GifRecording::start(gif_path, &error);
    ASSERT_NE(run.gif, nullptr) << error;
  }
  host::install_backend(std::make_unique<MemoryHost>(std::move(run)));
  int driver = bgi::DETECT, mode = 0;
  bgi::initgraph(&driver, &mode, "");
  ASSERT_EQ(bgi::graphresult(), bgi::grOk);
}

TEST(MemoryHost, DelaysMoveTheClockAtOnceAndKeyTestsByAStep) {
  start("");
  EXPECT_EQ(host::now_ms(), 0u);
  host::delay(250);
  EXPECT_EQ(host::now_ms(), 250u);
  EXPECT_FALSE(host::key_waiting());
  EXPECT_FALSE(host::key_waiting());
  EXPECT_EQ(host::now_ms(), 252u);
  host::poll();
  EXPECT_EQ(host::now_ms(), 253u);
}

TEST(MemoryHost, ScriptedKeysComeAtTheirTime) {
  start("at 0.1 key a\nat 1 key q\nat 1.5 key Up\n");
  int polls = 0;
  while (!host::key_waiting() && polls < 1000) {
    ++polls;
  }
  EXPECT_EQ(polls, 99) << "the key of 0.1 s is seen by the poll that reaches 100 ms";
  EXPECT_EQ(host::read_key(), 'a');
  EXPECT_EQ(host::read_key(), 'q') << "a read waits for the next key";
  EXPECT_EQ(host::now_ms(), 1000u);
  host::delay(600);
  EXPECT_TRUE(host::key_waiting()) << "keys that came during a delay wait";
  EXPECT_EQ(host::read_key(), 0);
  EXPECT_EQ(host::read_key(), 72);
}

TEST(MemoryHost, OnceInputAndBudgetAreSpentEveryKeyWaitIsAnswered) {
  start("at 0.5 key x\n", 2000);
  EXPECT_EQ(host::read_key(), 'x');
  EXPECT_FALSE(host::key_waiting());
  EXPECT_EQ(host::read_key(), 27) << "Escape once the budget is spent";
  EXPECT_EQ(host::now_ms(), 2000u);
  EXPECT_TRUE(host::key_waiting());
  EXPECT_EQ(host::read_key(), 27);
  EXPECT_GT(host::now_ms(), 2000u) << "each answer takes time, so a loop of them ends";
}

TEST(MemoryHost, InputLaterThanTheBudgetStillComes) {
  start("at 3 key z\n", 1000);
  EXPECT_FALSE(host::key_waiting()) << "the script is not spent";
  EXPECT_EQ(host::read_key(), 'z');
  EXPECT_EQ(host::now_ms(), 3000u);
  EXPECT_EQ(host::read_key(), 27);
}

TEST(MemoryHostDeathTest, AProgramStillWaitingABudgetLaterIsEnded) {
  const auto waits_on = [] {
    start("at 0.3 key y\n", 100);
    for (int k = 0; k < 1000; ++k) {  // 10 s, far past its end at 0.4 s
      host::delay(10);
    }
  };
  EXPECT_EXIT(waits_on(), testing::ExitedWithCode(3),
              "^zorbel-graphics: the program still waited at 0.400 s of its virtual time, "
              "ZORBEL_GRAPHICS_SECONDS after its input and budget were spent; ended with "
              "status 3\n$");
}

TEST(MemoryHost, TheMouseDriverSeesTheScriptedMouse) {
  start(
      "at 0.5 move 100 200\n"
      "at 0.6 press left\nat 0.7 release left\n"
      "at 0.8 move 300 10\n"
      "at 0.8 press left\nat 0.9 release left\n"
      "at 1 press right\n");
  dos::MouseRegisters regs;
  regs.ax = dos::kMouseReset;
  dos::int33(regs);
  EXPECT_EQ(regs.ax, 0xFFFF) << "a mouse is there";
  host::delay(650);
  regs = {};
  regs.ax = dos::kMouseGetPosition;
  dos::int33(regs);
  EXPECT_EQ(regs.bx, 1) << "the left button held at 0.65 s";
  EXPECT_EQ(regs.cx, 100);
  EXPECT_EQ(regs.dx, 200);
  host::delay(500);
  regs = {};
  regs.ax = dos::kMouseButtonPress;
  regs.bx = 0;
  dos::int33(regs);
  EXPECT_EQ(regs.bx, 2) << "two left presses";
  EXPECT_EQ(regs.cx, 300) << "the last one where the pointer was then";
  EXPECT_EQ(regs.dx, 10);
  regs = {};
  regs.ax = dos::kMouseButtonPress;
  regs.bx = 1;
  dos::int33(regs);
  EXPECT_EQ(regs.bx, 1) << "one right press";
  regs = {};
  regs.ax = dos::kMouseGetPosition;
  dos::int33(regs);
  EXPECT_EQ(regs.bx, 2) << "the right button still held";
}

TEST(MemoryHost, TheRunsGifHasAFrameAtEachWaitThatShowsSomethingNew) {
  const std::string path = test_support::scratch_path("animation.gif");
  start("", 10000, path);
  for (int k = 0; k < 5; ++k) {
    bgi::cleardevice();
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::YELLOW);
    bgi::bar(10 + 20 * k, 10, 29 + 20 * k, 29);
    host::key_waiting();  // the new picture's frame starts here
    host::delay(40);      // the same picture: no frame
  }
  host::delay(100);  // the picture as it was: the last frame goes on
  bgi::closegraph();
  const gif_reading::Gif gif = gif_reading::read_gif(path);
  ASSERT_TRUE(gif.read) << gif.why;
  ASSERT_EQ(gif.frames.size(), 5u);
  std::vector<int> delays;
  for (const auto& frame : gif.frames) {
    delays.push_back(frame.delay_cs);
  }
  // Frames start at 0, 41, 82, 123 and 164 ms (each key test takes 1 ms);
  // the last is shown until the closegraph at 305 ms.
  EXPECT_EQ(delays, (std::vector<int>{4, 4, 4, 4, 15}));
  EXPECT_EQ(gif.frames[4].picture[15 * 640 + 95], bgi::YELLOW);
  EXPECT_EQ(gif.frames[4].picture[15 * 640 + 75], bgi::BLACK);
}

}  // namespace
