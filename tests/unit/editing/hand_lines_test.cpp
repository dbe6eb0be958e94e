/*
 * Drives the hand-line command with scripted mouse and key input, then checks both the record it
 * stores in drawing.comando and the pixels it leaves. run_line() starts the program on a script
 * and dispatches the command, and its result is false if the command still wants input when the
 * script runs out. before_with() builds the expected picture from the undo screen, so it means
 * something only after a command has run. The last test skips the dispatcher and calls linea and
 * libero in turn on one script.
 */
#include "editing/hand_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "unit/vector/handle_scripts.h"
#include "vector/grid.h"
#include "vector/lines.h"
#include "vector/object_table.h"
#include "vector/settings.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using handle_scripts::drag;
using handle_scripts::kConfirm;
using test_support::Screen;

constexpr int16_t kHandLineCode = 26;

struct Ends {
  int16_t x1, y1, x2, y2;
  bool operator==(const Ends&) const = default;
};

// Lets gtest print the two points when a comparison of Ends fails, instead of a dump of raw bytes.
std::ostream& operator<<(std::ostream& out, const Ends& e) {
  return out << "(" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
}

Ends ends_of(const comando_rec& r) {
  return {r.x1, r.y1, r.x2, r.y2};
}

class HandLines : public test_support::ProgramFixture {
 protected:
  bool run_line(const std::string& script) {
    start(script);
    bgi::setcolor(bgi::getmaxcolor());
    return run([] { dispatch(kHandLineCode); });
  }
  // The undo screen with the line drawn over it.
  static Screen before_with(const Ends& e) {
    // Overwrites the live screen, so a result that is needed later has to be copied before this
    // call.
    restore_schermo(ptr1);
    bgi::setcolor(15);
    bgi::line(e.x1, e.y1, e.x2, e.y2);
    return test_support::current_screen();
  }
};

TEST_F(HandLines, AKeyAtOnceStoresAnOrdinaryLine) {
  ASSERT_TRUE(run_line(kConfirm));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_STREQ(drawing.comando[0].linea, "l");  // not the dispatcher's '3'
  // With no drag the line keeps its starting place: 200 pixels long and level at y 239.
  EXPECT_EQ(ends_of(drawing.comando[0]), (Ends{219, 239, 419, 239}));
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
  // The confirming key must be used up, or the next command would read it as its own input.
  EXPECT_FALSE(dos::kbhit());
  const Screen placed = screen();
  EXPECT_EQ(test_support::differing_pixels(placed, before_with({219, 239, 419, 239})), 0);
}

struct DragCase {
  const char* name;
  // Holds only the mouse work; the test appends the confirming key that ends the command.
  std::string script;
  Ends result;
};

class HandLineDrags : public HandLines, public ::testing::WithParamInterface<DragCase> {};

TEST_P(HandLineDrags, StoreTheReleasePoints) {
  ASSERT_TRUE(run_line(GetParam().script + kConfirm));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(ends_of(drawing.comando[0]), GetParam().result);
  EXPECT_EQ(test_support::differing_pixels(screen(), before_with(GetParam().result)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HandLine, HandLineDrags,
    ::testing::Values(
        DragCase{"Second", drag(419, 239, 500, 100), {219, 239, 500, 100}},
        // The second handle is tested after the first's drag, at the cursor's
        // new place: nothing is there, so only the first moves.
        DragCase{"First", drag(219, 239, 100, 300), {100, 300, 419, 239}},
        DragCase{"BothOntoOnePoint",
                 drag(219, 239, 300, 300) + drag(419, 239, 300, 300),
                 {300, 300, 300, 300}},
        // The cursor stays between the menu bar and the status bar.
        DragCase{"ConfinedBelowTheMenuBar", drag(419, 239, 500, 2), {219, 239, 500, 16}},
        DragCase{"ConfinedAboveTheStatusBar", drag(219, 239, 30, 475), {30, 459, 419, 239}},
        DragCase{"LeftPressOutsideBothHandles", drag(319, 239, 500, 400), {219, 239, 419, 239}},
        DragCase{"RightPressWithoutADrag",
                 handle_scripts::at(419, 239) + "press right\nwait 20\nrelease right\nwait 20\n",
                 {219, 239, 419, 239}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends are dragged to (300, 300). The count over the drawing area shows that no other pixel
// of colour 15 is left there.
TEST_F(HandLines, ALineOfOnePointIsOnePixel) {
  ASSERT_TRUE(run_line(drag(219, 239, 300, 300) + drag(419, 239, 300, 300) + kConfirm));
  EXPECT_EQ(at(300, 300), 15u);
  EXPECT_EQ(test_support::count_colour(42, 42, 618, 450, 15), 1);
}

// The grid is already shown after start(), so clearing settings.fast is enough to bring about the
// refused combination.
TEST_F(HandLines, RefusedWithTheGridShownAndFastDesignOff) {
  start(kConfirm);
  settings.fast = 0;
  const Screen clean = screen();
  ASSERT_TRUE(run([] { dispatch(kHandLineCode); }));
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.comando[0].linea[0], '*');  // nothing stored
  EXPECT_EQ(ends_of(drawing.comando[0]), (Ends{0, 0, 0, 0}));
  EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0);
}

// Edit mode works on any "l" record: here one typed in with Pointed Line.
TEST_F(HandLines, EditModeMovesAPointedLineInPlaceAndKeepsCont) {
  // One script serves two runs: linea reads the four numbers as (100, 100)-(200, 150), and libero
  // later gets the drag of the second end from (200, 150) to (400, 350).
  start(
      "type 100\nkey enter\ntype 100\nkey enter\ntype 200\nkey enter\ntype 150\nkey enter\n"
      "wait 100\n" +
      drag(200, 150, 400, 350) + kConfirm);
  comando_rec& circle = drawing.comando[0];
  circle.linea[0] = 'c';
  circle.x1 = 500;
  circle.y1 = 100;
  circle.raggio = 30;
  drawing.cont = 1;
  // linea is called without the dispatcher here, so the record's type letter is set by hand. With
  // cont at 1 the new line goes into slot 1, behind the circle.
  drawing.comando[1].linea[0] = 'l';
  ASSERT_TRUE(run(linea));
  ASSERT_EQ(drawing.cont, 2);
  // A marker in the first free slot: an edit that stored its result as a new object would
  // overwrite it.
  drawing.comando[2].linea[0] = 'h';
  ASSERT_TRUE(run([] { libero(1, 1); }));
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.comando[1].linea[0], 'l');
  EXPECT_EQ(ends_of(drawing.comando[1]), (Ends{100, 100, 400, 350}));
  EXPECT_EQ(drawing.comando[0].x1, 500);
  EXPECT_EQ(drawing.comando[2].linea[0], 'h');
  // A cleared screen with the drawing replayed.
  const Screen edited = screen();
  // The expected picture is drawn on the same screen, which is why the edited one was copied
  // first.
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::circle(500, 100, 30);
  bgi::line(100, 100, 400, 350);
  EXPECT_EQ(test_support::differing_pixels(edited, screen()), 0);
}

}  // namespace
