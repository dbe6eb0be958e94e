#include "platform/dos/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host.h"

namespace {

std::vector<int> read_keys(int count) {
  std::vector<int> keys;
  for (int i = 0; i < count; ++i) {
    keys.push_back(dos::getch());
  }
  return keys;
}

TEST(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
  struct Case {
    const char* name;
    int scan;
  };
  const Case cases[] = {{"up", 72},   {"down", 80}, {"left", 75}, {"right", 77},
                        {"home", 71}, {"end", 79},  {"pgup", 73}, {"pgdn", 81},
                        {"ins", 82},  {"del", 83},  {"f1", 59},   {"f10", 68}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::start_script_for_tests(std::string("key ") + c.name);
    EXPECT_EQ(read_keys(2), (std::vector<int>{0, c.scan}));
  }
}

TEST(Keyboard, PlainKeysAndTypedText) {
  host::start_script_for_tests(
      "key enter\nkey backspace\nkey esc\nkey tab\nkey space\nkey q\ntype Ab c#\n");
  EXPECT_EQ(read_keys(11), (std::vector<int>{13, 8, 27, 9, ' ', 'q', 'A', 'b', ' ', 'c', '#'}));
}

TEST(Keyboard, KbhitTellsWhetherAKeyWaits) {
  host::start_script_for_tests("wait 10\nkey x\nwait 5000");
  EXPECT_EQ(dos::kbhit(), 0);
  while (dos::kbhit() == 0) {
  }
  EXPECT_GE(host::now_ms(), 10u);
  EXPECT_NE(dos::kbhit(), 0) << "a test does not take the key";
  EXPECT_EQ(dos::getch(), 'x');
  EXPECT_EQ(dos::kbhit(), 0);
}

TEST(Keyboard, GetchLetsTheClockRunToTheNextAction) {
  host::start_script_for_tests("wait 700\nkey a\nwait 300\nkey b");
  EXPECT_EQ(dos::getch(), 'a');
  EXPECT_GE(host::now_ms(), 700u);
  EXPECT_LT(host::now_ms(), 710u);
  EXPECT_EQ(dos::getch(), 'b');
  EXPECT_GE(host::now_ms(), 1000u);
}

TEST(Keyboard, GetchAfterTheLastKeyEndsTheScript) {
  host::start_script_for_tests("key a\nwait 200");
  EXPECT_EQ(dos::getch(), 'a');
  EXPECT_THROW(dos::getch(), host::ScriptEnded);
  EXPECT_GE(host::now_ms(), 1200u) << "a second of quiet after the last action";
}

}  // namespace
