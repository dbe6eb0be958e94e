#include "editing/bezier_curves.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "unit/vector/handle_scripts.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "vector/settings.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using handle_scripts::drag;
using handle_scripts::kConfirm;
using test_support::Screen;

constexpr int16_t kBezierCode = 59;

struct Points {
  int16_t v[8];  // x1, y1, x2, y2, pangolo, fangolo, raggio, curv
};

constexpr Points kArch = {{219, 239, 269, 139, 369, 139, 419, 239}};

Points stored(const comando_rec& r) {
  return {{r.x1, r.y1, r.x2, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv}};
}

void expect_points(const comando_rec& r, const Points& p) {
  const Points s = stored(r);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(s.v[k], p.v[k]) << "field " << k;
  }
}

// The curve plotted point by point, straight from the point formula.
void plot(const Points& p, double step, int colour) {
  bezier_points(p.v[0], p.v[1], p.v[2], p.v[3], p.v[4], p.v[5], p.v[6], p.v[7], step,
                [colour](int px, int py) { bgi::putpixel(px, py, colour); });
}

std::string shot(const std::string& name) {
  return "shot " + test_support::scratch_path(name) + "\n";
}

support::IndexedPng read_shot(const std::string& name) {
  support::IndexedPng image;
  std::string error;
  EXPECT_TRUE(support::read_indexed_png(test_support::scratch_path(name), &image, &error)) << error;
  return image;
}

class BezierCurves : public test_support::ProgramFixture {
 protected:
  bool run_curve(const std::string& script) {
    start(script);
    bgi::setcolor(bgi::getmaxcolor());
    return run([] { dispatch(kBezierCode); });
  }
  // The screen the command began from (its undo screen) with `p` plotted
  // over it at the renderer's step.
  static Screen before_with(const Points& p) {
    restore_schermo(ptr1);
    plot(p, kBezierStep, 15);
    return test_support::current_screen();
  }
};

TEST_F(BezierCurves, AKeyAtOnceStoresTheStartingArchAsTheFinePlot) {
  ASSERT_TRUE(run_curve(kConfirm + "key b\n"));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].linea[0], 'X');
  expect_points(drawing.comando[0], kArch);
  const Screen placed = screen();
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);  // no handle left
  EXPECT_EQ(dos::getch(), 'b');                                 // only the first key was read
  EXPECT_EQ(test_support::differing_pixels(placed, before_with(kArch)), 0);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), placed), 0);
}

TEST_F(BezierCurves, TheFirstFrameIsTheCoarsePlotWithFourHandles) {
  ASSERT_TRUE(run_curve("wait 50\n" + shot("first.png") + kConfirm));
  const support::IndexedPng first = read_shot("first.png");
  restore_schermo(ptr1);
  plot(kArch, 0.005, 15);
  for (int k = 0; k < 4; ++k) {
    const int hx = kArch.v[2 * k], hy = kArch.v[2 * k + 1];
    bgi::setcolor(1);
    bgi::rectangle(hx - 5, hy - 5, hx + 5, hy + 5);
  }
  const Screen expected = screen();
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      ASSERT_EQ(first.at(px, py), expected[static_cast<size_t>(py * 640 + px)]) << px << "," << py;
    }
  }
}

struct DragCase {
  const char* name;
  std::string script;
  Points result;
};

class BezierDrags : public BezierCurves, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BezierDrags, StoreTheReleasePoints) {
  ASSERT_TRUE(run_curve(GetParam().script + kConfirm));
  ASSERT_EQ(drawing.cont, 1);
  expect_points(drawing.comando[0], GetParam().result);
  EXPECT_EQ(test_support::differing_pixels(screen(), before_with(GetParam().result)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bezier, BezierDrags,
    ::testing::Values(
        DragCase{"P3", drag(419, 239, 500, 300), {{219, 239, 269, 139, 369, 139, 500, 300}}},
        DragCase{"P0", drag(219, 239, 100, 400), {{100, 400, 269, 139, 369, 139, 419, 239}}},
        DragCase{"P1AndP2",
                 drag(269, 139, 250, 60) + drag(369, 139, 390, 60),
                 {{219, 239, 250, 60, 390, 60, 419, 239}}},
        // Grabbed at the edge of its zone, P2 moves to the cursor.
        DragCase{"P2FromTheZoneEdge",
                 drag(373, 143, 330, 330),
                 {{219, 239, 269, 139, 330, 330, 419, 239}}},
        DragCase{"LeftPressOutsideEveryHandle", drag(319, 300, 500, 400), kArch},
        DragCase{"JustOutsideP3", drag(424, 239, 500, 400), kArch},
        DragCase{"RightPressWithoutADrag",
                 handle_scripts::at(419, 239) + "press right\nwait 20\nrelease right\nwait 20\n",
                 kArch}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BezierCurves, FastDesignOffErasesTheCoarseCurveAndItsHandleInColourZero) {
  start(handle_scripts::drag_path(419, 239, handle_scripts::at(500, 300) + shot("during.png")) +
        kConfirm);
  settings.fast = 0;
  drawing.flag = 0;
  bgi::cleardevice();
  salva_schermo(ptr);
  bgi::setcolor(15);
  ASSERT_TRUE(run([] { dispatch(kBezierCode); }));
  const support::IndexedPng during = read_shot("during.png");
  const Points moved = {{219, 239, 269, 139, 369, 139, 500, 300}};
  bgi::cleardevice();
  for (int k = 0; k < 4; ++k) {
    const int hx = moved.v[2 * k], hy = moved.v[2 * k + 1];
    bgi::setcolor(1);
    bgi::rectangle(hx - 5, hy - 5, hx + 5, hy + 5);
  }
  plot(moved, 0.005, 15);
  const Screen expected = screen();
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      ASSERT_EQ(during.at(px, py), expected[static_cast<size_t>(py * 640 + px)]) << px << "," << py;
    }
  }
}

TEST_F(BezierCurves, RefusedWithTheGridShownAndFastDesignOff) {
  start(kConfirm);
  settings.fast = 0;
  const Screen clean = screen();
  ASSERT_TRUE(run([] { dispatch(kBezierCode); }));
  EXPECT_EQ(drawing.cont, 0);
  expect_points(drawing.comando[0], {{0, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_TRUE(dos::kbhit());  // the key was left alone
  EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0);
}

TEST_F(BezierCurves, EditModeReshapesTheCurveInPlaceAndKeepsCont) {
  start("wait 50\n" + shot("first.png") + drag(150, 300, 120, 350) + kConfirm);
  comando_rec& line = drawing.comando[0];
  line.linea[0] = 'l';
  line.x1 = 10;
  line.y1 = 20;
  line.x2 = 600;
  line.y2 = 20;
  comando_rec& curve = drawing.comando[1];
  curve.linea[0] = 'X';
  const Points old = {{150, 300, 200, 200, 300, 200, 350, 300}};
  curve.x1 = old.v[0];
  curve.y1 = old.v[1];
  curve.x2 = old.v[2];
  curve.y2 = old.v[3];
  curve.pangolo = old.v[4];
  curve.fangolo = old.v[5];
  curve.raggio = old.v[6];
  curve.curv = old.v[7];
  drawing.comando[2].linea[0] = 'c';
  drawing.cont = 2;
  bgi::setcolor(1);  // as the editor leaves it after drawing its handles
  ASSERT_TRUE(run([] { CURVA(1, 1); }));
  // The first frame is in the curve's colour whatever colour was set.
  EXPECT_EQ(read_shot("first.png").at(150, 300), 15u);
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(curve.linea[0], 'X');
  const Points reshaped = {{120, 350, 200, 200, 300, 200, 350, 300}};
  expect_points(curve, reshaped);
  EXPECT_EQ(line.x2, 600);
  EXPECT_EQ(drawing.comando[2].linea[0], 'c');
  // A cleared screen with the drawing replayed: no grid, no handles.
  const Screen edited = screen();
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::line(10, 20, 600, 20);
  plot(reshaped, kBezierStep, 15);
  EXPECT_EQ(test_support::differing_pixels(edited, screen()), 0);
}

}  // namespace
