#include "vector/prompt_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "vector/drawing.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

struct Conversion {
  const char* text;
  int16_t value;
};

class AtolLow16 : public ::testing::TestWithParam<Conversion> {};

TEST_P(AtolLow16, ReadsTheLeadingNumber) {
  EXPECT_EQ(atol_low16(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AtolLow16,
    ::testing::Values(Conversion{"123\r", 123}, Conversion{"  \t42\r", 42}, Conversion{"-7\r", -7},
                      Conversion{"+9\r", 9}, Conversion{"12abc\r", 12}, Conversion{"abc\r", 0},
                      Conversion{"\r", 0}, Conversion{"", 0}, Conversion{"- 5\r", 0},
                      Conversion{"32767\r", 32767}, Conversion{"32768\r", -32768},
                      Conversion{"65536\r", 0}, Conversion{"70000\r", 4464},
                      Conversion{"-32769\r", 32767},
                      // Beyond 32 bits the low 16 bits still come through.
                      Conversion{"99999999999\r", static_cast<int16_t>(99999999999LL & 0xFFFF)}));

class PromptBar : public test_support::ProgramFixture {
 protected:
  void SetUp() override {
    start("type 25\nkey enter\ntype 7\nkey enter\n");
    bgi::cleardevice();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
  }
  static int ink(int left, int right) {
    return test_support::count_colour(left, 445, right, 465, 3);
  }
};

TEST_F(PromptBar, AsksOneValueAfterAnother) {
  bgi::setcolor(9);
  prompt_bar_open();
  EXPECT_EQ(bgi::getcolor(), 3);
  EXPECT_EQ(at(30, 440), 3u);
  EXPECT_EQ(at(600, 470), 3u);
  EXPECT_EQ(prompt_value("A LONG PROMPT THAT FILLS THE BAR: "), 25);
  EXPECT_GT(ink(40, 340), 0);
  EXPECT_GT(ink(350, 366), 0);  // the echo "25"
  EXPECT_EQ(prompt_value("X"), 7);
  // The bar was cleared: only "X" and the new echo are left.
  EXPECT_GT(ink(40, 47), 0);
  EXPECT_EQ(ink(48, 339), 0);
  EXPECT_GT(ink(350, 357), 0);
  EXPECT_EQ(ink(358, 440), 0);
  EXPECT_EQ(at(30, 455), 3u);  // the outline stays
  EXPECT_EQ(at(315, 470), 3u);
}

// The commands that take their figure in the prompt bar: afterwards ptr1
// (Undo's screen) is the screen before the figure, without the bar, and ptr
// the screen with the figure.
struct TypedFigure {
  const char* name;
  int16_t code;
  std::vector<std::string> answers;
};

class TypedFigures : public test_support::ProgramFixture,
                     public ::testing::WithParamInterface<TypedFigure> {};

TEST_P(TypedFigures, LeaveTheScreenBeforeThemForUndo) {
  std::string script;
  for (const std::string& answer : GetParam().answers) {
    script += "type " + answer + "\nkey enter\n";
  }
  start(script);
  bgi::setcolor(15);
  bgi::line(300, 300, 400, 300);  // an object already drawn
  salva_schermo(ptr);
  const auto before = screen();
  ASSERT_TRUE(run([] { dispatch(GetParam().code); }));
  ASSERT_EQ(drawing.cont, 1);
  const auto after = screen();
  ASSERT_GT(test_support::differing_pixels(before, after), 0);
  restore_schermo(ptr1);
  EXPECT_EQ(test_support::differing_pixels(before, screen()), 0);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(after, screen()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TypedFigures,
    ::testing::Values(TypedFigure{"PointedLine", 3, {"100", "100", "200", "200"}},
                      TypedFigure{"Arc", 1, {"0", "90", "100", "100", "50"}},
                      TypedFigure{"Pieslice", 7, {"0", "90", "100", "100", "50"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
