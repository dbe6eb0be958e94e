#include "editing/dinamic_editing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "edit_fixture.h"
#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using namespace edit_test;
using test_support::count_colour;
using test_support::differing_pixels;

const std::string kRightClick = "press right\nwait 20\nrelease right\nwait 20\n";

// Grabs what lies under (fx, fy), drags it to (tx, ty) and ends the drag with
// the right button; the key then confirms the edited figure. The press is held
// still long enough for both hit tests, the command's and the figure's.
std::string edit_drag(int fx, int fy, int tx, int ty) {
  return mouse_at(fx, fy) + "press left\nwait 100\n" + mouse_at(tx, ty) +
         "press right\nwait 20\nrelease left\nwait 20\nrelease right\nwait 20\nkey a\nwait "
         "100\n";
}

std::string press_at(int px, int py) {
  return mouse_at(px, py) + "press left\nwait 20\nrelease left\nwait 20\n";
}

// The screen with the status area blanked, as the dispatcher leaves it.
test_support::Screen without_status(test_support::Screen s) {
  std::fill(s.begin() + 459 * 640, s.end(), 0);
  return s;
}

class DinamicEditing : public EditFixture {
 protected:
  // A circle at (200, 200) radius 50 and a bar (400, 300)-(500, 350) over
  // the grid, and a pending record that must stay as it is.
  void start_with_circle_and_bar(const std::string& script) {
    start(script);
    put(0, 'c', 200, 200, 0, 0, 50);
    put(1, 'h', 400, 300, 500, 350);
    put(2, 'e', 1, 2, 3, 4, 5);
    pending_ = drawing.comando[2];
    show_table(2);
  }
  void expect_pending_untouched() const {
    EXPECT_EQ(drawing.cont, 2);
    EXPECT_EQ(std::memcmp(&drawing.comando[2], &pending_, sizeof pending_), 0);
  }
  comando_rec pending_{};
};

TEST_F(DinamicEditing, ShowsAHandleAtEveryRecordsFirstPointAndAtATextsCentre) {
  start("");
  put(0, 'c', 200, 200, 0, 0, 50);
  comando_rec& text = put(1, 'x', 0, 0, 400, 300);
  std::strcpy(text.text, "AB");
  put(2, 'a', 100, 400, 0, 0, 20);
  show_table(3);
  ASSERT_FALSE(command(kEditingCode));  // still waiting for the right button
  for (const auto& [hx, hy] : {std::pair{200, 200}, {400, 300}, {100, 400}}) {
    EXPECT_EQ(at(hx - 5, hy - 5), 1u) << hx;
    EXPECT_EQ(at(hx + 5, hy + 5), 1u) << hx;
    EXPECT_EQ(at(hx - 5, hy + 3), 1u) << hx;
  }
  EXPECT_EQ(at(5, 5), 0u);  // none at the text's (x1, y1)
  // The drawing alone on a cleared screen: no grid.
  EXPECT_EQ(count_colour(0, 0, 639, 479, 13), 0);
  EXPECT_EQ(at(250, 200), 15u);
}

TEST_F(DinamicEditing, MovesACircleByItsCentreInPlace) {
  start_with_circle_and_bar(edit_drag(200, 200, 230, 220) + kRightClick);
  ASSERT_TRUE(command(kEditingCode));
  // The radius handle stays at x = 250, so the radius is 20 now.
  EXPECT_EQ(drawing.comando[0].x1, 230);
  EXPECT_EQ(drawing.comando[0].y1, 220);
  EXPECT_EQ(drawing.comando[0].raggio, 20);
  EXPECT_STREQ(drawing.comando[0].linea, "c");
  expect_pending_untouched();
  // Ended with the grid and the drawing redrawn, no handle left.
  EXPECT_EQ(at(250, 220), 15u);
  EXPECT_EQ(at(250, 200), 0u);
  EXPECT_GT(count_colour(0, 0, 639, 479, 13), 0);
  EXPECT_EQ(count_colour(0, 0, 639, 479, 1), 0);
}

TEST_F(DinamicEditing, MovesAPointedLinesEndInPlace) {
  start(edit_drag(200, 150, 250, 180) + kRightClick);
  put(0, 'c', 300, 300, 0, 0, 50);
  put(1, 'l', 100, 100, 200, 150);
  show_table(2);
  ASSERT_TRUE(command(kEditingCode));
  const comando_rec& line = drawing.comando[1];
  EXPECT_STREQ(line.linea, "l");
  EXPECT_EQ(line.x1, 100);
  EXPECT_EQ(line.y1, 100);
  EXPECT_EQ(line.x2, 250);
  EXPECT_EQ(line.y2, 180);
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.comando[0].x1, 300);
}

TEST_F(DinamicEditing, MovesATextByItsCentreKeepingItsWordAndStyle) {
  start(mouse_at(400, 300) + "press left\nwait 100\nrelease left\nwait 20\n" + mouse_at(430, 320) +
        kRightClick + "wait 100\n" + kRightClick);
  comando_rec& word = put(0, 'x', 0, 0, 400, 300);
  word.pangolo = 2;
  std::strcpy(word.text, "AB");
  show_table(1);
  ASSERT_TRUE(command(kEditingCode));
  EXPECT_EQ(word.x2, 430);
  EXPECT_EQ(word.y2, 320);
  EXPECT_EQ(word.x1, 0);
  EXPECT_EQ(word.y1, 0);
  EXPECT_EQ(word.pangolo, 2);
  EXPECT_STREQ(word.text, "AB");
  EXPECT_EQ(drawing.cont, 1);
}

TEST_F(DinamicEditing, TheSecondPointChoosesToo) {
  // The bar's bottom-right corner (500, 350) is its second point.
  start_with_circle_and_bar(edit_drag(500, 350, 520, 370) + kRightClick);
  ASSERT_TRUE(command(kEditingCode));
  const comando_rec& bar = drawing.comando[1];
  EXPECT_EQ(bar.x1, 400);
  EXPECT_EQ(bar.y1, 300);
  EXPECT_EQ(bar.x2, 520);
  EXPECT_EQ(bar.y2, 370);
  EXPECT_EQ(bar.pangolo, 0);
  EXPECT_EQ(drawing.comando[0].x1, 200);
  expect_pending_untouched();
}

TEST_F(DinamicEditing, SeveralEditsInOneRun) {
  start_with_circle_and_bar(edit_drag(200, 200, 230, 200) + edit_drag(400, 300, 420, 310) +
                            kRightClick);
  ASSERT_TRUE(command(kEditingCode));
  EXPECT_EQ(drawing.comando[0].x1, 230);
  EXPECT_EQ(drawing.comando[1].x1, 420);
  EXPECT_EQ(drawing.comando[1].y1, 310);
  expect_pending_untouched();
}

TEST_F(DinamicEditing, TheFirstRecordHitIsChosenAndTheZoneIsStrict) {
  start(press_at(195, 200) + edit_drag(202, 200, 240, 200) + kRightClick);
  put(0, 'c', 200, 200, 0, 0, 50);
  put(1, 'c', 203, 200, 0, 0, 30);
  show_table(2);
  ASSERT_TRUE(command(kEditingCode));
  // (195, 200) lies on the edge of the first zone and outside the second.
  EXPECT_EQ(drawing.comando[0].x1, 240);
  EXPECT_EQ(drawing.comando[1].x1, 203);
  EXPECT_EQ(drawing.cont, 2);
}

TEST_F(DinamicEditing, WithTheGridHiddenItEndsOnTheCleanScreen) {
  start(kRightClick);
  drawing.flag = 0;
  bgi::cleardevice();
  put(0, 'c', 200, 200, 0, 0, 50);
  show_table(1);
  const auto clean = screen();
  ASSERT_TRUE(command(kEditingCode));
  EXPECT_EQ(differing_pixels(screen(), without_status(clean)), 0);
}

struct KindCase {
  const char* name;
  char kind;
};

class NotEditable : public DinamicEditing, public ::testing::WithParamInterface<KindCase> {};

TEST_P(NotEditable, GivesMessageNineAndEndsTheCommand) {
  start(press_at(300, 300) + kMessageTime);
  put(0, GetParam().kind, 300, 300, 0, 0, 40);
  const comando_rec record = drawing.comando[0];
  show_table(1);
  const auto clean = screen();
  ASSERT_TRUE(command(kEditingCode));  // no right button needed
  EXPECT_EQ(drawing.cont, 1);
  EXPECT_EQ(std::memcmp(&drawing.comando[0], &record, sizeof record), 0);
  EXPECT_EQ(differing_pixels(screen(), without_status(clean)), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotEditable,
                         ::testing::Values(KindCase{"Arc", 'a'}, KindCase{"Pieslice", 'g'},
                                           KindCase{"LineTo", 'n'}, KindCase{"PointTo", 'm'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DinamicEditing, ADrawingWithAFillCannotBeEdited) {
  start(edit_drag(200, 200, 230, 220) + kRightClick + kMessageTime);
  put(0, 'c', 200, 200, 0, 0, 50);
  put(1, 'h', 400, 300, 500, 350);
  put(2, 'w', 200, 200, 15, 1);
  put(3, 'e', 300, 100, 40, 20);
  show_table(4);
  const auto clean = screen();
  ASSERT_TRUE(command(kEditingCode));
  EXPECT_EQ(drawing.comando[0].x1, 200);  // the drag came too late
  EXPECT_EQ(differing_pixels(screen(), without_status(clean)), 0);
}

TEST_F(DinamicEditing, IsRefusedOverRasterWork) {
  start(edit_drag(200, 200, 230, 220) + kRightClick + kMessageTime);
  put(0, 'c', 200, 200, 0, 0, 50);
  show_table(1);
  drawing.bitwork = 1;
  const auto clean = screen();
  ASSERT_TRUE(command(kEditingCode));
  EXPECT_EQ(drawing.comando[0].x1, 200);
  EXPECT_EQ(differing_pixels(screen(), without_status(clean)), 0);
}

}  // namespace
