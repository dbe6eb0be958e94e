/*
 * Checks how script text becomes a list of timed actions, and how bad text is refused. One long
 * script covers the accepted line forms and compares kinds, times and details; a table of bad
 * scripts then checks the line number and text carried by ScriptSyntaxError. Times are
 * milliseconds from the start, moved on by wait lines and by the clicks, which expand into several
 * actions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/script/script.h"

namespace {

using host::script::Action;
using host::script::ActionKind;
using host::script::Button;
using host::script::parse_script;
using host::script::Script;
using host::script::ScriptSyntaxError;

TEST(ScriptParser, EveryLineKindOnTheTimeline) {
  const Script script = parse_script(
      "# a comment\n"
      "\n"
      "nomouse\n"
      "   \n"
      "nographics\n"
      "move 10 20\n"
      "press left\n"
      "wait 30   # trailing comment\n"
      "release left\n"
      "press right\n"
      "release right\n"
      "click 1 2\n"
      "rclick 639 479\n"
      "key a\n"
      "key #\n"
      "key F2\n"
      "type x y\n"
      "close\n"
      "shot out dir/s.png\r\n"
      "wait 5\n");
  EXPECT_TRUE(script.no_mouse);
  EXPECT_TRUE(script.no_graphics);
  struct Expected {
    std::uint64_t at;
    ActionKind kind;
  };
  // The wait puts the clock at 30. The click gives a move and a press at 30, a release at 80 and a
  // rest until 130; the rclick repeats this to 180 and 230. Keys, close and shot take no time, so
  // they share 230, and the final wait makes end_ms 235.
  const std::vector<Expected> expected = {
      {0, ActionKind::move},    {0, ActionKind::press},     {30, ActionKind::release},
      {30, ActionKind::press},  {30, ActionKind::release},  {30, ActionKind::move},
      {30, ActionKind::press},  {80, ActionKind::release},  {130, ActionKind::move},
      {130, ActionKind::press}, {180, ActionKind::release}, {230, ActionKind::keys},
      {230, ActionKind::keys},  {230, ActionKind::keys},    {230, ActionKind::keys},
      {230, ActionKind::close}, {230, ActionKind::shot},
  };
  ASSERT_EQ(script.actions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(script.actions[i].at_ms, expected[i].at) << "action " << i;
    EXPECT_EQ(script.actions[i].kind, expected[i].kind) << "action " << i;
  }
  const auto& a = script.actions;
  EXPECT_EQ(a[0].x, 10);
  EXPECT_EQ(a[0].y, 20);
  EXPECT_EQ(a[3].button, Button::right);
  EXPECT_EQ(a[8].x, 639);
  EXPECT_EQ(a[9].button, Button::right);
  EXPECT_EQ(a[11].keys, (std::vector<int>{'a'}));
  // After key, a # is the key itself, though it opens a comment after the wait above.
  EXPECT_EQ(a[12].keys, (std::vector<int>{'#'}));
  EXPECT_EQ(a[13].keys, (std::vector<int>{0, 60}));
  EXPECT_EQ(a[14].keys, (std::vector<int>{'x', ' ', 'y'}));
  // The file name runs to the end of the line, spaces included, but without the carriage return.
  EXPECT_EQ(a[16].file, "out dir/s.png");
  EXPECT_EQ(script.end_ms, 235u);
}

TEST(ScriptParser, MalformedLinesNameTheirNumberAndText) {
  struct Case {
    const char* script;
    int line;
    const char* text;
  };
  // Coordinates stop at 639 and 479, so 640 and 480 are the first refused. The lines nomouse and
  // nographics must come before any action. In the last case blank lines still count towards the
  // number, and the text keeps its surrounding blanks.
  const Case cases[] = {
      {"mvoe 1 2", 1, "mvoe 1 2"},
      {"# ok\nmove 1", 2, "move 1"},
      {"move 640 0", 1, "move 640 0"},
      {"move 0 480", 1, "move 0 480"},
      {"move -1 0", 1, "move -1 0"},
      {"click 1 2 3", 1, "click 1 2 3"},
      {"press middle", 1, "press middle"},
      {"release", 1, "release"},
      {"wait", 1, "wait"},
      {"wait 1.5", 1, "wait 1.5"},
      {"wait x", 1, "wait x"},
      {"key", 1, "key"},
      {"key ab", 1, "key ab"},
      {"key f11", 1, "key f11"},
      {"type", 1, "type"},
      {"shot", 1, "shot"},
      {"close now", 1, "close now"},
      {"move 1 1\nnomouse", 2, "nomouse"},
      {"key a\nnographics", 2, "nographics"},
      {"\n\n  type \t", 3, "  type \t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      parse_script(c.script);
      // Reached only when parse_script returns instead of throwing.
      ADD_FAILURE() << "accepted";
    } catch (const ScriptSyntaxError& error) {
      EXPECT_EQ(error.line_number, c.line);
      EXPECT_EQ(error.line_text, c.text);
      EXPECT_NE(std::string(error.what()).find("line " + std::to_string(c.line)),
                std::string::npos);
      EXPECT_NE(std::string(error.what()).find(c.text), std::string::npos);
    }
  }
}

}  // namespace
