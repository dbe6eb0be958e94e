#include "vector/circles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "handle_scripts.h"
#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/settings.h"

using namespace zorbel;

namespace {

using handle_scripts::at;
using handle_scripts::drag;
using handle_scripts::kConfirm;

constexpr int16_t kCircleCode = 5;
constexpr int16_t kEllipseCode = 6;

class Circles : public test_support::ProgramFixture {
 protected:
  // The command as the menu runs it, through the dispatcher.
  void run_command(int16_t code, const std::string& script) {
    start(script);
    ASSERT_TRUE(run([code] { dispatch(code); }));
  }
};

TEST_F(Circles, AKeyAtOnceStoresTheStartCircle) {
  run_command(kCircleCode, kConfirm);
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  EXPECT_EQ(r.linea[0], 'c');
  EXPECT_EQ(r.x1, 319);
  EXPECT_EQ(r.y1, 239);
  EXPECT_EQ(r.raggio, 100);
  EXPECT_EQ(at(419, 239), 15u);
  EXPECT_EQ(at(219, 239), 15u);
  EXPECT_EQ(at(319, 139), 15u);
  // The handles are gone: nothing in colour 1 is left.
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
}

TEST_F(Circles, AKeyAtOnceStoresTheStartEllipse) {
  run_command(kEllipseCode, kConfirm);
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  EXPECT_EQ(r.linea[0], 'e');
  EXPECT_EQ(r.x1, 319);
  EXPECT_EQ(r.y1, 239);
  EXPECT_EQ(r.x2, 100);
  EXPECT_EQ(r.y2, 50);
  EXPECT_EQ(r.pangolo, 0);
  EXPECT_EQ(r.fangolo, 360);
  EXPECT_EQ(at(419, 239), 15u);
  EXPECT_EQ(at(319, 189), 15u);
  EXPECT_EQ(at(319, 289), 15u);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
}

TEST_F(Circles, TheConfirmingKeyIsConsumed) {
  start("key a\nkey b\n");
  ASSERT_TRUE(run([] { dispatch(kCircleCode); }));
  EXPECT_EQ(dos::getch(), 'b');
}

struct CircleCase {
  const char* name;
  std::string script;
  int16_t x1, y1, raggio;
};

class CircleDrags : public Circles, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleDrags, StoreTheFigureShown) {
  run_command(kCircleCode, GetParam().script + kConfirm);
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].x1, GetParam().x1);
  EXPECT_EQ(drawing.comando[0].y1, GetParam().y1);
  EXPECT_EQ(drawing.comando[0].raggio, GetParam().raggio);
}

INSTANTIATE_TEST_SUITE_P(
    Circle, CircleDrags,
    ::testing::Values(
        // R keeps its X, so the radius shrinks by the distance moved.
        CircleCase{"CentreThirtyRight", drag(319, 239, 349, 239), 349, 239, 70},
        CircleCase{"CentreMovesRadiusRowAlong", drag(319, 239, 339, 300), 339, 300, 80},
        // A move that changes only Y is not followed.
        CircleCase{"VerticalMoveOverCentre", drag(319, 239, 319, 300), 319, 239, 100},
        CircleCase{"RadiusHandle", drag(419, 239, 450, 239), 319, 239, 131},
        // R's drag keeps the cursor on its row: the move up ends on C, which
        // the next press grabs (and C's grab frees the cursor again).
        CircleCase{"RadiusRowConfinesUntilCentreIsGrabbed",
                   drag(419, 239, 450, 239) + drag(319, 100, 330, 300), 330, 300, 120},
        CircleCase{"CentrePastRadiusGivesNegativeRadius", drag(319, 239, 450, 239), 450, 239, -31},
        CircleCase{"PressBesideTheHandleGrabsNothing", drag(324, 239, 360, 239), 319, 239, 100},
        CircleCase{"PressJustInsideTheHandle", drag(323, 243, 353, 243), 353, 243, 66}),
    [](const auto& info) { return std::string(info.param.name); });

struct EllipseCase {
  const char* name;
  std::string script;
  int16_t x1, y1, x2, y2;
};

class EllipseDrags : public Circles, public ::testing::WithParamInterface<EllipseCase> {};

TEST_P(EllipseDrags, StoreTheFigureShown) {
  run_command(kEllipseCode, GetParam().script + kConfirm);
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  EXPECT_EQ(r.x1, GetParam().x1);
  EXPECT_EQ(r.y1, GetParam().y1);
  EXPECT_EQ(r.x2, GetParam().x2);
  EXPECT_EQ(r.y2, GetParam().y2);
  EXPECT_EQ(r.pangolo, 0);
  EXPECT_EQ(r.fangolo, 360);
}

INSTANTIATE_TEST_SUITE_P(
    Ellipse, EllipseDrags,
    ::testing::Values(
        // H keeps its X and V its Y: both radii change with the centre.
        EllipseCase{"CentreChangesBothRadii", drag(319, 239, 339, 259), 339, 259, 80, 70},
        EllipseCase{"CentreAboveVGivesNegativeRadius", drag(319, 239, 330, 150), 330, 150, 89, -39},
        EllipseCase{"HorizontalHandle", drag(419, 239, 470, 239), 319, 239, 151, 50},
        // H cannot pass to the left of the centre.
        EllipseCase{"HorizontalHandleStopsAtTheCentre", drag(419, 239, 100, 239), 319, 239, 0, 50},
        // V follows a purely vertical move.
        EllipseCase{"VerticalHandle", drag(319, 189, 319, 100), 319, 239, 100, 139},
        // V stays between the top of the drawing area and the centre.
        EllipseCase{"VerticalHandleStopsAtTheTop", drag(319, 189, 400, 5), 319, 239, 100, 223},
        EllipseCase{"VerticalHandleStopsAtTheCentre", drag(319, 189, 319, 400), 319, 239, 100, 0},
        // After H the cursor is free again: V can be reached above H's row.
        EllipseCase{"HorizontalDragFreesTheCursor",
                    drag(419, 239, 450, 239) + drag(319, 189, 319, 150), 319, 239, 131, 89}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Circles, RefusedWithTheGridShownAndFastDesignOff) {
  for (int16_t code : {kCircleCode, kEllipseCode}) {
    start("wait 4000\n");
    settings.fast = 0;
    const auto before = screen();
    run([code] { dispatch(code); });
    EXPECT_EQ(drawing.cont, 0) << code;
    EXPECT_EQ(drawing.comando[0].x1, 0) << code;
    // The message box has put the clean screen back; no figure was drawn.
    EXPECT_EQ(test_support::differing_pixels(before, screen()), 0) << code;
  }
}

TEST_F(Circles, AFullTableReceivesNoRecord) {
  start("key a\nwait 4000\n");
  drawing.cont = kTableFull;
  run([] { dispatch(kCircleCode); });
  EXPECT_EQ(drawing.cont, kTableFull);
  EXPECT_EQ(drawing.comando[kTableFull].linea[0], '*');
  EXPECT_EQ(drawing.comando[kTableFull].raggio, 0);
}

// Two objects in the table and a pending record that must stay as it is.
class EditMode : public Circles {
 protected:
  void prepare(const std::string& script) {
    start(script);
    put(0, 'c', 100, 100, 0, 0, 20);
    put(1, 'e', 300, 200, 60, 40, 360);
    drawing.cont = 2;
    drawing.comando[2].linea[0] = 'e';
    drawing.comando[2].x1 = 7;
    pending_ = drawing.comando[2];
    bgi::setcolor(bgi::getmaxcolor());
  }
  static void put(int k, char kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t last) {
    comando_rec& r = drawing.comando[k];
    r.linea[0] = kind;
    r.linea[1] = '\0';
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    (kind == 'c' ? r.raggio : r.fangolo) = last;
  }
  void expect_pending_untouched() const {
    EXPECT_EQ(std::memcmp(&drawing.comando[2], &pending_, sizeof pending_), 0);
  }
  comando_rec pending_{};
};

TEST_F(EditMode, AnEllipseIsRewrittenInPlace) {
  prepare(drag(360, 200, 400, 200) + drag(300, 160, 300, 120) + kConfirm);
  ASSERT_TRUE(run([] { dis_ellisse(1, 1); }));
  EXPECT_EQ(drawing.cont, 2);
  const comando_rec& r = drawing.comando[1];
  EXPECT_EQ(r.linea[0], 'e');
  EXPECT_EQ(r.x1, 300);
  EXPECT_EQ(r.y1, 200);
  EXPECT_EQ(r.x2, 100);
  EXPECT_EQ(r.y2, 80);
  expect_pending_untouched();
  // Cleared and replayed: the grid is gone, both objects are there.
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 13), 0);
  EXPECT_EQ(at(120, 100), 15u);
  EXPECT_EQ(at(400, 200), 15u);
  EXPECT_EQ(at(300, 120), 15u);
}

TEST_F(EditMode, ACircleStartsFromItsRecord) {
  prepare(drag(120, 100, 150, 100) + kConfirm);
  ASSERT_TRUE(run([] { cerchio(1, 0); }));
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.comando[0].x1, 100);
  EXPECT_EQ(drawing.comando[0].y1, 100);
  EXPECT_EQ(drawing.comando[0].raggio, 50);
  EXPECT_EQ(drawing.comando[1].x2, 60);
  expect_pending_untouched();
  EXPECT_EQ(at(150, 100), 15u);
}

}  // namespace
