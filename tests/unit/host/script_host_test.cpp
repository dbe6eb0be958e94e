#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "platform/dos/close_request.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"
#include "platform/dos/speaker.h"
#include "platform/host/host.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

std::uint16_t mouse(std::uint16_t function, std::uint16_t bx = 0) {
  dos::MouseRegisters regs;
  regs.ax = function;
  regs.bx = bx;
  dos::int33(regs);
  return function == 3 ? regs.bx : regs.ax;
}

std::string temp_path(const std::string& name) {
  return test_support::scratch_path(name);
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ScriptHost, ActionsTakeEffectAtTheirTime) {
  host::start_script_for_tests("wait 100\nmove 7 8\npress left\nwait 50\nrelease left\nwait 5000");
  host::delay(99);
  mouse(0);  // t = 100
  EXPECT_EQ(mouse(3), 0) << "a reset hides the press it sees";
  host::start_script_for_tests("wait 100\nmove 7 8\npress left\nwait 50\nrelease left\nwait 5000");
  host::delay(98);
  EXPECT_EQ(mouse(5, 0), 0);  // t = 99
  EXPECT_EQ(mouse(5, 0), 1);  // t = 100: the press is timed at or before now
  EXPECT_EQ(host::pointer().x, 7);
  host::delay(48);
  EXPECT_EQ(mouse(5, 0), 1);  // t = 149
  EXPECT_EQ(mouse(5, 0), 0);  // t = 150
}

TEST(ScriptHost, ClickHoldsFiftyMillisecondsThenRests) {
  host::start_script_for_tests("click 100 200\nkey z\nwait 5000");
  EXPECT_EQ(mouse(5, 0), 1);
  EXPECT_EQ(host::pointer().x, 100);
  EXPECT_EQ(host::pointer().y, 200);
  host::delay(47);
  EXPECT_EQ(mouse(5, 0), 1);  // t = 49
  EXPECT_EQ(mouse(5, 0), 0);  // t = 50: released
  EXPECT_EQ(dos::kbhit(), 0) << "the key comes after the click's rest";
  host::delay(48);
  EXPECT_NE(dos::kbhit(), 0);  // t = 100
  host::start_script_for_tests("rclick 1 2\nwait 5000");
  EXPECT_EQ(mouse(5, 1), 2);
}

TEST(ScriptHost, CloseRaisesTheCloseRequest) {
  host::start_script_for_tests("wait 10\nclose\nwait 5000");
  EXPECT_FALSE(dos::close_requested());
  host::delay(10);
  EXPECT_TRUE(dos::close_requested());
  dos::clear_close_request();
  EXPECT_FALSE(dos::close_requested());
}

TEST(ScriptHost, NoGraphicsFailsGraphicsStartUp) {
  bgi::reset_for_tests();
  host::start_script_for_tests("nographics\nwait 5000");
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  EXPECT_EQ(bgi::graphresult(), bgi::grFileNotFound);
  EXPECT_FALSE(bgi::graphics_active());
  host::start_script_for_tests("wait 5000");
  driver = bgi::DETECT;
  bgi::initgraph(&driver, &mode, "");
  EXPECT_EQ(bgi::graphresult(), bgi::grOk);
  EXPECT_FALSE(host::keys_from_terminal()) << "the script gives every key";
  bgi::closegraph();
  EXPECT_FALSE(host::keys_from_terminal());
}

TEST(ScriptHost, EndsOnceSpentAndASecondHasPassed) {
  host::start_script_for_tests("wait 100");
  EXPECT_THROW(
      {
        for (;;) {
          mouse(3);
        }
      },
      host::ScriptEnded);
  EXPECT_EQ(host::now_ms(), 1100u);
  host::start_script_for_tests("key a\nwait 100");
  EXPECT_EQ(dos::getch(), 'a');
  EXPECT_THROW(
      {
        for (;;) {
          dos::kbhit();
        }
      },
      host::ScriptEnded);
  EXPECT_EQ(host::now_ms(), 1100u);
}

TEST(ScriptHost, DelayDoesNotWaitInput) {
  host::start_script_for_tests("");
  dos::delay(5000);  // no input is asked for: the run goes on
  EXPECT_EQ(host::now_ms(), 5000u);
  EXPECT_THROW(mouse(3), host::ScriptEnded);
}

TEST(ScriptHost, LongDelaysTakeNoRealTime) {
  host::start_script_for_tests("wait 200000\nkey q");
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 60; ++i) {
    dos::delay(3000);
  }
  const auto real = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(host::now_ms(), 180000u);
  EXPECT_EQ(dos::getch(), 'q');
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(real).count(), 1000);
}

TEST(ScriptHost, PollsWithNothingBetweenRunOnToTheNextActionAtOnce) {
  host::start_script_for_tests("wait 1000000000\npress left\nwait 10");
  const auto started = std::chrono::steady_clock::now();
  long polls = 0;
  while (mouse(5, 0) == 0) {
    ++polls;
  }
  const auto real = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(host::now_ms(), 1000000000u) << "the press is seen when it comes";
  EXPECT_LT(polls, 1000);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(real).count(), 1000);
  EXPECT_THROW(
      {
        for (;;) {
          mouse(3);
        }
      },
      host::ScriptEnded);
  EXPECT_EQ(host::now_ms(), 1000001010u) << "a second of quiet after the script's end";
}

TEST(ScriptHost, PollsWithWorkBetweenThemTakeOneMillisecondEach) {
  struct Work {
    const char* name;
    void (*between_polls)();
  };
  const Work works[] = {
      {"drawing", [] { bgi::putpixel(5, 5, bgi::WHITE); }},
      {"a delay of 0 ms", [] { host::delay(0); }},
      {"a look at the clock", [] { host::now_ms(); }},
      {"a sound", [] { host::sound(0); }},
  };
  for (const Work& work : works) {
    host::start_script_for_tests("wait 300\npress left\nwait 10");
    int polls = 0;
    while (mouse(5, 0) == 0) {
      ++polls;
      work.between_polls();
    }
    EXPECT_EQ(polls, 299) << work.name;
  }
}

TEST(ScriptHost, ShotWritesTheScreenAsAnIndexedPngWithoutTheCursor) {
  bgi::reset_for_tests();
  host::start_script_for_tests("wait 1");
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  ASSERT_EQ(bgi::graphresult(), bgi::grOk);
  bgi::putpixel(0, 0, bgi::YELLOW);
  bgi::putpixel(639, 479, bgi::LIGHTBLUE);
  bgi::putpixel(320, 240, bgi::RED);
  const std::string first = temp_path("first.png");
  const std::string second = temp_path("second.png");
  for (const std::string& path : {first, second}) {
    host::start_script_for_tests("wait 10\nshot " + path + "\nwait 5000");
    mouse(0);
    mouse(1);  // the cursor shows at the centre, over the red pixel
    ASSERT_TRUE(dos::mouse_cursor().shown);
    host::delay(20);
  }
  support::IndexedPng png;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(first, &png, &error)) << error;
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  ASSERT_GE(png.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(png.palette[static_cast<std::size_t>(i)].r, bgi::palette()[i].r);
    EXPECT_EQ(png.palette[static_cast<std::size_t>(i)].g, bgi::palette()[i].g);
    EXPECT_EQ(png.palette[static_cast<std::size_t>(i)].b, bgi::palette()[i].b);
  }
  EXPECT_EQ(png.at(0, 0), bgi::YELLOW);
  EXPECT_EQ(png.at(639, 479), bgi::LIGHTBLUE);
  EXPECT_EQ(png.at(320, 240), bgi::RED);
  EXPECT_EQ(png.at(321, 241), bgi::BLACK);
  EXPECT_EQ(read_bytes(first), read_bytes(second)) << "the same script gives the same bytes";
  std::remove(first.c_str());
  std::remove(second.c_str());
  bgi::closegraph();
}

// The process-level behaviour of start_from_environment.
class ScriptFromEnvironment : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  void use(const std::string& text) {
    path_ = temp_path("script.txt");
    std::ofstream(path_) << text;
    setenv("ZORBEL_SCRIPT", path_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZORBEL_SCRIPT");
    std::remove(path_.c_str());
  }
  std::string path_;
};

TEST_F(ScriptFromEnvironment, MalformedLineStopsBeforeAnythingHappens) {
  use("move 1 1\nshot never.png\nclick 1\n");
  EXPECT_EXIT(
      {
        host::start_from_environment();
        std::fputs("the program started", stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(2), "line 3.*click 1");
}

TEST_F(ScriptFromEnvironment, EndOfScriptExitsWithStatusThree) {
  use("wait 10\n");
  EXPECT_EXIT(
      {
        host::start_from_environment();
        for (;;) {
          mouse(3);
        }
      },
      ::testing::ExitedWithCode(3), "script ended");
}

TEST_F(ScriptFromEnvironment, UnreadableScriptExitsWithStatusTwo) {
  use("");
  setenv("ZORBEL_SCRIPT", "/nonexistent/zorbel/script", 1);
  EXPECT_EXIT(host::start_from_environment(), ::testing::ExitedWithCode(2), "cannot be read");
}

}  // namespace
