// The input script of a run in memory: its events and its refusals.
#include "platform/host/memory/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::memory::InputEvent;
using host::memory::InputKind;
using host::memory::parse_input_script;

TEST(InputScript, EveryEventAtItsMillisecond) {
  const host::memory::InputScript script = parse_input_script(
      "# a program's test\n"
      "\n"
      "at 1.5 key q\n"
      "at 2 move 320 240   # the middle\n"
      "at 2.1 press left\n"
      "at 2.2 release left\n"
      "at 2.25 press right\n"
      "at 2.250 release right\n"
      "at 3 key Escape\n"
      "at 3 key #\n"
      "at 3.001 key Up\n"
      "at 4 key f10\n"
      "at 4 key Enter\n"
      "at 4 key PageDown\n"
      "at 4 key Q\n"
      "at 4 move 639 479\n");
  ASSERT_EQ(script.error_line, 0) << script.why;
  const std::vector<InputEvent>& events = script.events;
  ASSERT_EQ(events.size(), 14u);
  const std::uint64_t times[] = {1500, 2000, 2100, 2200, 2250, 2250, 3000,
                                 3000, 3001, 4000, 4000, 4000, 4000, 4000};
  for (std::size_t k = 0; k < events.size(); ++k) {
    EXPECT_EQ(events[k].at_ms, times[k]) << "event " << k;
  }
  EXPECT_EQ(events[0].kind, InputKind::key);
  EXPECT_EQ(events[0].keys, (std::vector<int>{'q'}));
  EXPECT_EQ(events[1].kind, InputKind::move);
  EXPECT_EQ(events[1].x, 320);
  EXPECT_EQ(events[1].y, 240);
  EXPECT_EQ(events[2].kind, InputKind::press);
  EXPECT_TRUE(events[2].left);
  EXPECT_EQ(events[3].kind, InputKind::release);
  EXPECT_TRUE(events[3].left);
  EXPECT_EQ(events[4].kind, InputKind::press);
  EXPECT_FALSE(events[4].left);
  EXPECT_EQ(events[5].kind, InputKind::release);
  EXPECT_FALSE(events[5].left);
  EXPECT_EQ(events[6].keys, (std::vector<int>{27}));
  EXPECT_EQ(events[7].keys, (std::vector<int>{'#'}));
  EXPECT_EQ(events[8].keys, (std::vector<int>{0, 72}));
  EXPECT_EQ(events[9].keys, (std::vector<int>{0, 68}));
  EXPECT_EQ(events[10].keys, (std::vector<int>{13}));
  EXPECT_EQ(events[11].keys, (std::vector<int>{0, 81}));
  EXPECT_EQ(events[12].keys, (std::vector<int>{'Q'}));
  EXPECT_EQ(events[13].x, 639);
  EXPECT_EQ(events[13].y, 479);
}

TEST(InputScript, AWrongLineIsRefusedWithItsNumberAndWhy) {
  struct Case {
    const char* script;
    int line;
    const char* why;  // a part of the reason
  };
  const Case cases[] = {
      {"key q", 1, "expected \"at SECONDS\""},
      {"at 1", 1, "expected \"at SECONDS\" and an event"},
      {"# fine\nat x key q", 2, "\"x\" is not a time in seconds"},
      {"at -1 key q", 1, "is not a time"},
      {"at 1.2345 key q", 1, "is not a time"},
      {"at 1. key q", 1, "is not a time"},
      {"at 1e3 key q", 1, "is not a time"},
      {"at 2 key q\nat 1 key w", 2, "earlier than the line before it"},
      {"at 1 key", 1, "key takes one key"},
      {"at 1 key q w", 1, "key takes one key"},
      {"at 1 key Escap", 1, "unknown key \"Escap\""},
      {"at 1 move 640 0", 1, "is not a screen pixel"},
      {"at 1 move 0 480", 1, "is not a screen pixel"},
      {"at 1 move -1 0", 1, "is not a screen pixel"},
      {"at 1 move 1", 1, "move takes the x and y"},
      {"at 1 press middle", 1, "\"middle\" is no button"},
      {"at 1 release", 1, "release takes a button"},
      {"at 1 click 3 4", 1, "unknown event \"click\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const host::memory::InputScript script = parse_input_script(c.script);
    EXPECT_EQ(script.error_line, c.line);
    EXPECT_NE(script.why.find(c.why), std::string::npos) << script.why;
    EXPECT_TRUE(script.events.empty());
  }
}

}  // namespace
