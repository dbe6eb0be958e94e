#include "editing/fill_colour.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "shell/display_commands.h"
#include "shell/menus.h"
#include "support/app/program_fixture.h"
#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

constexpr int16_t kStuffCode = 11;
constexpr int16_t kFillCode = 22;
constexpr int16_t kColorCode = 31;
constexpr int16_t kSwatchCode = 61;

constexpr int kStatusTop = 459;  // the dispatcher blanks the status area from here down

std::string typed(const std::string& answer) {
  return "type " + answer + "\nkey enter\n";
}

std::string click(int px, int py) {
  return "click " + std::to_string(px) + " " + std::to_string(py) + "\n";
}

// Pixels that differ above the status area.
int changed_above_status(const test_support::Screen& a, const test_support::Screen& b) {
  int found = 0;
  for (int k = 0; k < bgi::kScreenWidth * kStatusTop; ++k) {
    found += a[k] != b[k] ? 1 : 0;
  }
  return found;
}

class FillColour : public test_support::ProgramFixture {
 protected:
  void put(int k, char kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t raggio) {
    comando_rec& r = drawing.comando[k];
    r.linea[0] = kind;
    r.linea[1] = '\0';
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.raggio = raggio;
  }
  // The table drawn over the grid and kept as the clean screen.
  void show_table(int16_t count) {
    drawing.cont = count;
    view();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);  // as the menus leave it
    salva_schermo(ptr);
  }
};

// ---- Color and Fill ----

struct TypedCase {
  const char* name;
  int16_t code;
  const char* answer;
  int16_t colour_after;
  int16_t fill_after;
};

class TypedSettings : public FillColour, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedSettings, StoreTheNumberAndBringTheDrawingBack) {
  const TypedCase& c = GetParam();
  start(typed(c.answer));
  const auto before = screen();
  ASSERT_TRUE(run([&] { dispatch(c.code); }));
  EXPECT_EQ(settings.colore, c.colour_after);
  EXPECT_EQ(settings.fill, c.fill_after);
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.comando[0].linea[0], '*');
  EXPECT_EQ(changed_above_status(before, screen()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Prompt, TypedSettings,
    ::testing::Values(TypedCase{"ColorFour", kColorCode, "4", 4, 0},
                      TypedCase{"ColorNotANumberIsZero", kColorCode, "red", 0, 0},
                      TypedCase{"ColorOutOfRangeKept", kColorCode, "-3x", -3, 0},
                      TypedCase{"FillOne", kFillCode, "1", 15, 1},
                      TypedCase{"FillLowSixteenBits", kFillCode, "70000", 15, 4464}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FillColour, PromptsAreWrittenInTheBar) {
  for (int16_t code : {kColorCode, kFillCode}) {
    start("wait 50\n");
    run([code] { dispatch(code); });
    // Waiting for the answer: the prompt is on the bar's black face.
    EXPECT_GT(test_support::count_colour(40, 450, 160, 457, 3), 20) << code;
    EXPECT_EQ(at(30, 440), 3u) << code;
    EXPECT_EQ(at(100, 445), 0u) << code;
  }
}

// Undo's screen ptr1 is the drawing before the command, without the prompt
// bar or the message port; ptr is the drawing after it.
struct UndoCase {
  const char* name;
  int16_t code;
  std::string script;
};

class UndoScreen : public FillColour, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoScreen, IsTheDrawingBeforeTheCommand) {
  start(GetParam().script);
  put(0, 'c', 200, 200, 0, 0, 50);
  show_table(1);
  settings.colore = 4;
  settings.fill = 1;
  const auto before = screen();
  ASSERT_TRUE(run([] { dispatch(GetParam().code); }));
  const auto after = screen();
  restore_schermo(ptr1);
  EXPECT_EQ(test_support::differing_pixels(before, screen()), 0);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(after, screen()), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoScreen,
                         ::testing::Values(UndoCase{"Stuff", kStuffCode,
                                                    "move 200 200\nwait 20\n" + click(200, 200)},
                                           UndoCase{"Color", kColorCode, typed("2")},
                                           UndoCase{"Fill", kFillCode, typed("3")}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the swatch pick ----

class SwatchPick : public FillColour {
 protected:
  void pick(int16_t px, int16_t py) {
    start();
    command_loop.velox = 1;
    draw_fast_menu();
    salva_schermo(ptr);
    command_loop.imouse = px;
    command_loop.jmouse = py;
    ASSERT_TRUE(run([] { dispatch(kSwatchCode); }));
  }
};

TEST_F(SwatchPick, TheBlackSwatchMakesTheColourZeroAndTheStatusBarShowsIt) {
  pick(629, 225);
  EXPECT_EQ(settings.colore, 0);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);  // as the command loop draws it
  draw_status_bar();
  // The "COLOR:" swatch's face is black.
  EXPECT_EQ(test_support::count_colour(91, 462, 138, 476, 0), 48 * 15);
}

TEST_F(SwatchPick, EachSwatchAndAnOutline) {
  for (int16_t c = 0; c < 16; ++c) {
    pick(629, static_cast<int16_t>(225 + 10 * c));
    EXPECT_EQ(settings.colore, c);
  }
  // The line between swatches 3 and 4 is drawn in black.
  pick(629, 260);
  EXPECT_EQ(settings.colore, 0);
}

// ---- Stuff ----

TEST_F(FillColour, SolidRedInsideAClosedCircleAndAgainAfterRefresh) {
  start("move 200 200\nwait 20\n" + click(200, 200));
  put(0, 'c', 200, 200, 0, 0, 50);
  show_table(1);
  settings.colore = 4;
  settings.fill = 1;
  ASSERT_TRUE(run([] { dispatch(kStuffCode); }));
  ASSERT_EQ(drawing.cont, 2);
  const comando_rec& r = drawing.comando[1];
  EXPECT_EQ(r.linea[0], 'w');
  EXPECT_EQ(r.x1, 200);
  EXPECT_EQ(r.y1, 200);
  EXPECT_EQ(r.x2, 4);
  EXPECT_EQ(r.y2, 1);
  auto expect_red_inside = [](const char* when) {
    // The square inside the circle is solid red, grid dots included.
    EXPECT_EQ(test_support::count_colour(166, 166, 234, 234, 4), 69 * 69) << when;
    EXPECT_EQ(at(200, 150), 15u) << when;
    EXPECT_NE(at(140, 200), 4u) << when;
    EXPECT_NE(at(300, 300), 4u) << when;
  };
  expect_red_inside("after Stuff");
  // The message port is gone: the clean screen was put back before the fill.
  EXPECT_EQ(test_support::count_colour(0, 0, 140, 50, 3), 0);

  bgi::cleardevice();
  refresh_command();
  expect_red_inside("after Refresh");
}

TEST_F(FillColour, RefreshPaintsInTableOrder) {
  start();
  put(0, 'c', 200, 200, 0, 0, 50);
  put(1, 'w', 200, 200, 4, 1, 0);
  put(2, 'l', 150, 200, 250, 200, 0);  // across the fill, stored after it
  put(3, 'c', 400, 200, 0, 0, 30);
  put(4, 'l', 370, 200, 430, 200, 0);  // across the next fill, stored before it
  put(5, 'w', 400, 190, 2, 1, 0);
  drawing.cont = 6;
  refresh_command();
  EXPECT_EQ(at(200, 200), 15u);
  EXPECT_EQ(at(200, 210), 4u);
  // The later fill meets the line as a boundary: only the upper half is green.
  EXPECT_EQ(at(400, 190), 2u);
  EXPECT_EQ(at(400, 200), 15u);
  EXPECT_NE(at(400, 210), 2u);
}

TEST_F(FillColour, TheSeedIsStoredInGridUnits) {
  start("move 300 250\nwait 20\n" + click(300, 250));
  drawing.gridx = 10;
  ASSERT_TRUE(run([] { dispatch(kStuffCode); }));
  EXPECT_EQ(drawing.comando[0].x1, X_POS(300));
  EXPECT_EQ(drawing.comando[0].y1, Y_POS(250));
  EXPECT_NE(drawing.comando[0].x1, 300);
}

TEST_F(FillColour, AHugeOpenAreaIsFilledWhole) {
  start("move 320 300\nwait 20\n" + click(320, 300));
  drawing.flag = 0;
  bgi::cleardevice();
  salva_schermo(ptr);
  settings.colore = 2;
  settings.fill = 1;
  ASSERT_TRUE(run([] { dispatch(kStuffCode); }));
  EXPECT_EQ(bgi::graphresult(), bgi::grOk);
  // The dispatcher's blank status strip is part of the open region too.
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 2), 640 * 480);
  EXPECT_EQ(drawing.cont, 1);
}

TEST_F(FillColour, AClickOnTheBoundaryFillsNothingButIsStored) {
  start("move 250 200\nwait 20\n" + click(250, 200));
  put(0, 'c', 200, 200, 0, 0, 50);
  show_table(1);
  const auto before = screen();
  settings.colore = 4;
  settings.fill = 1;
  ASSERT_TRUE(run([] { dispatch(kStuffCode); }));
  EXPECT_EQ(changed_above_status(before, screen()), 0);
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.comando[1].x1, 250);
}

TEST_F(FillColour, StuffShowsItsPortUntilTheClick) {
  start("wait 100\n");
  put(0, 'c', 200, 200, 0, 0, 50);
  show_table(1);
  EXPECT_FALSE(run([] { dispatch(kStuffCode); }));
  EXPECT_EQ(drawing.cont, 1);
  EXPECT_GT(test_support::count_colour(5, 20, 80, 27, 3), 20);
  EXPECT_EQ(at(140, 50), 4u);
}

}  // namespace
