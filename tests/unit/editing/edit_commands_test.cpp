#include "editing/edit_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "edit_fixture.h"
#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/mouse.h"

using namespace zorbel;

namespace {

using namespace edit_test;
using test_support::count_colour;
using test_support::differing_pixels;

// The prompt bar as it shows one prompt before anything is typed, drawn here
// on its own over the clean screen.
test_support::Screen prompt_bar_showing(const char* prompt) {
  restore_schermo(ptr);
  bgi::setcolor(3);
  bgi::rectangle(30, 440, 600, 470);
  bgi::setfillstyle(bgi::EMPTY_FILL, 0);
  bgi::bar(31, 441, 599, 469);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::outtextxy(40, 450, prompt);
  return test_support::current_screen();
}

class PointTo : public EditFixture {
 protected:
  // A circle already drawn, and an undo screen that differs from the clean one.
  void start_with_a_circle(const std::string& script) {
    start(script);
    put(0, 'c', 200, 200, 0, 0, 30);
    bgi::setcolor(9);
    bgi::line(10, 100, 600, 100);
    mark_undo_point();
    restore_schermo(ptr);
    show_table(1);
  }
};

TEST_F(PointTo, StoresTheMoveAndTakesThePenWithoutDrawing) {
  start_with_a_circle(typed("100") + typed("200"));
  const auto clean = screen();
  const auto undo_screen = shown_from(ptr1);
  restore_schermo(ptr);
  ASSERT_TRUE(command(kPointToCode));
  ASSERT_EQ(drawing.cont, 2);
  const comando_rec& r = drawing.comando[1];
  EXPECT_STREQ(r.linea, "m");
  EXPECT_EQ(r.x1, 100);
  EXPECT_EQ(r.y1, 200);
  EXPECT_EQ(drawing.x, 100);
  EXPECT_EQ(drawing.y, 200);
  // Nothing drawn and the bar gone (the dispatcher blanks the status area).
  auto expected = clean;
  std::fill(expected.begin() + 459 * 640, expected.end(), 0);
  EXPECT_EQ(differing_pixels(screen(), expected), 0);
  EXPECT_EQ(differing_pixels(shown_from(ptr), expected), 0);
  EXPECT_EQ(differing_pixels(shown_from(ptr1), undo_screen), 0);
}

// The screens differ nowhere in the prompt bar's rectangle.
int differing_in_bar(const test_support::Screen& a, const test_support::Screen& b) {
  int found = 0;
  for (int py = 440; py <= 470; ++py) {
    for (int px = 30; px <= 600; ++px) {
      found += a[py * 640 + px] != b[py * 640 + px] ? 1 : 0;
    }
  }
  return found;
}

TEST_F(PointTo, AsksForXInThePromptBar) {
  start_with_a_circle("");
  ASSERT_FALSE(command(kPointToCode));  // waits for the first answer
  const auto asked = screen();
  EXPECT_EQ(differing_in_bar(asked, prompt_bar_showing("New value of X pointer: ")), 0);
}

TEST_F(PointTo, ThenForYInTheClearedBar) {
  start_with_a_circle(typed("100"));
  ASSERT_FALSE(command(kPointToCode));  // waits for the second answer
  const auto asked = screen();
  EXPECT_EQ(differing_in_bar(asked, prompt_bar_showing("New value of Y pointer: ")), 0);
}

struct Answers {
  const char* name;
  std::string x_answer;
  std::string y_answer;
  int16_t x1;
  int16_t y1;
};

class PointToAnswers : public PointTo, public ::testing::WithParamInterface<Answers> {};

TEST_P(PointToAnswers, AreConvertedLikeEveryPrompt) {
  start_with_a_circle(typed(GetParam().x_answer) + typed(GetParam().y_answer));
  ASSERT_TRUE(command(kPointToCode));
  EXPECT_EQ(drawing.comando[1].x1, GetParam().x1);
  EXPECT_EQ(drawing.comando[1].y1, GetParam().y1);
  EXPECT_EQ(drawing.x, GetParam().x1);
  EXPECT_EQ(drawing.y, GetParam().y1);
}

INSTANTIATE_TEST_SUITE_P(Typed, PointToAnswers,
                         ::testing::Values(Answers{"Numbers", "100", "200", 100, 200},
                                           Answers{"NotNumbers", "abc", "", 0, 0},
                                           Answers{"SignAndTail", "-5", "12px", -5, 12},
                                           Answers{"Low16Bits", "70000", "32768", 4464, -32768}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointTo, IsRefusedOnAFullTable) {
  start_with_a_circle(typed("100") + typed("200") + kMessageTime);
  drawing.cont = kTableFull;
  const comando_rec pending = drawing.comando[kTableFull];
  ASSERT_TRUE(command(kPointToCode));
  EXPECT_EQ(drawing.cont, kTableFull);
  EXPECT_EQ(std::memcmp(&drawing.comando[kTableFull], &pending, sizeof pending), 0);
  EXPECT_EQ(drawing.x, 0);
  EXPECT_EQ(drawing.y, 0);
}

TEST_F(PointTo, LineToThenDrawsFromThePointAndRefreshDrawsTheSame) {
  start(typed("100") + typed("200") + "key a\n");
  ASSERT_TRUE(command(kPointToCode));
  ASSERT_TRUE(command(kLineToCode));  // confirmed at once: to the centre (319, 239)
  ASSERT_EQ(drawing.cont, 2);
  EXPECT_STREQ(drawing.comando[1].linea, "n");
  EXPECT_EQ(at(100, 200), 15u);
  EXPECT_EQ(at(319, 239), 15u);
  EXPECT_EQ(at(0, 0), 0u);  // nothing from the pen's home
  const auto drawn = screen();
  ASSERT_TRUE(command(kRefreshCode));
  EXPECT_EQ(differing_pixels(screen(), drawn), 0);
  EXPECT_EQ(drawing.x, 319);
  EXPECT_EQ(drawing.y, 239);
}

class Delete : public EditFixture {
 protected:
  // The grid hidden and a grey field to rub out, kept as the clean screen.
  void start_on_a_field(const std::string& script) {
    start(script);
    drawing.flag = 0;
    bgi::cleardevice();
    bgi::setfillstyle(bgi::SOLID_FILL, 7);
    bgi::bar(0, 0, 639, 479);
    put(0, 'c', 300, 300, 0, 0, 40);
    drawing.cont = 1;
    salva_schermo(ptr);
    record_ = drawing.comando[0];
  }
  void expect_table_untouched() const {
    EXPECT_EQ(drawing.cont, 1);
    EXPECT_EQ(std::memcmp(&drawing.comando[0], &record_, sizeof record_), 0);
  }
  comando_rec record_{};
};

const std::string kRightClick = "press right\nwait 20\nrelease right\nwait 20\n";

TEST_F(Delete, AHeldDragBlackensARingAlongItsPath) {
  start_on_a_field(mouse_at(100, 100) + "press left\nwait 20\n" + mouse_at(120, 100) +
                   mouse_at(140, 100) + "release left\nwait 20\n" + mouse_at(300, 200) +
                   kRightClick);
  ASSERT_TRUE(command(kDeleteCode));
  for (const int cx : {100, 120, 140}) {
    EXPECT_EQ(at(cx + 5, 100), 0u) << cx;
    EXPECT_EQ(at(cx, 95), 0u) << cx;
    EXPECT_EQ(at(cx, 105), 0u) << cx;
  }
  EXPECT_EQ(at(100, 100), 7u);  // only the ring, not its inside
  EXPECT_EQ(at(300, 205), 7u);  // the button was up there
  EXPECT_EQ(count_colour(0, 0, 639, 479, 15), 0);
  EXPECT_EQ(drawing.bitwork, 1);
  expect_table_untouched();
}

TEST_F(Delete, TheCursorStaysInItsRangeUntilTheEnd) {
  start_on_a_field(mouse_at(300, 300) + "press left\nwait 20\n" + mouse_at(639, 479) +
                   mouse_at(0, 0) + "release left\nwait 20\n" + kRightClick);
  ASSERT_TRUE(command(kDeleteCode));
  EXPECT_EQ(at(617, 450), 0u);  // rubbed at (612, 450), not further
  EXPECT_EQ(at(5, 22), 0u);     // and at (0, 22)
  EXPECT_EQ(at(625, 450), 7u);
  EXPECT_EQ(at(612, 456), 7u);
  // The mouse reset freed the range.
  P_Pos_Mouse(630, 470);
  EXPECT_EQ(F_X_Mouse(), 630);
  EXPECT_EQ(F_Y_Mouse(), 470);
}

TEST_F(Delete, ItIsRasterWorkSoRefreshIsRefusedAfterIt) {
  start_on_a_field(mouse_at(200, 200) +
                   std::string("press left\nwait 20\nrelease left\nwait 20\n") + kRightClick +
                   kMessageTime);
  ASSERT_TRUE(command(kDeleteCode));
  const auto rubbed = screen();
  salva_schermo(ptr);
  ASSERT_TRUE(command(kRefreshCode));
  EXPECT_EQ(at(205, 200), 0u);
  auto expected = rubbed;
  std::fill(expected.begin() + 459 * 640, expected.end(), 0);
  EXPECT_EQ(differing_pixels(screen(), expected), 0);
}

TEST_F(Delete, IsRefusedWhileTheGridIsShown) {
  start(mouse_at(200, 200) + std::string("press left\nwait 20\nrelease left\nwait 20\n") +
        kRightClick + kMessageTime);
  const auto clean = screen();
  ASSERT_TRUE(command(kDeleteCode));
  EXPECT_EQ(drawing.bitwork, 0);
  auto expected = clean;
  std::fill(expected.begin() + 459 * 640, expected.end(), 0);
  EXPECT_EQ(differing_pixels(screen(), expected), 0);
}

}  // namespace
