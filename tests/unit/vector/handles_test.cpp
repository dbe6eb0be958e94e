#include "vector/handles.h"

#include <gtest/gtest.h>

#include <string>

#include "handle_scripts.h"
#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/settings.h"
#include "zorblib/backing_store.h"
#include "zorblib/mouse.h"

using namespace zorbel;

namespace {

using handle_scripts::drag;
using handle_scripts::kConfirm;

// A test figure: a segment between handle A and handle B, plus a handle V
// that moves only vertically. The callbacks count what the protocol does.
struct Calls {
  int grabs[3] = {};
  int releases[3] = {};
  int passes = 0;
  int stores = 0;
  int final_colour = -1;
};
Calls calls;

void draw_segment(const HandleFigure& f, int) {
  bgi::line(f.point[0].x, f.point[0].y, f.point[1].x, f.point[1].y);
}

template <int K>
void count_grab(HandleFigure&) {
  ++calls.grabs[K];
}
template <int K>
void count_release(HandleFigure&) {
  ++calls.releases[K];
}
template <int K>
void follow(HandleFigure& f, int16_t mx, int16_t my) {
  f.point[K] = {mx, my};
}

HandleFigure segment() {
  HandleFigure f{};
  f.count = 3;
  f.point[0] = {100, 100};
  f.point[1] = {200, 100};
  f.point[2] = {300, 300};
  f.rule[0] = {Follow::x, count_grab<0>, follow<0>, count_release<0>};
  f.rule[1] = {Follow::x, count_grab<1>, follow<1>, count_release<1>};
  f.rule[2] = {Follow::y, count_grab<2>, follow<2>, count_release<2>};
  f.draw = draw_segment;
  f.store = [](const HandleFigure& g, comando_rec& r) {
    ++calls.stores;
    r.x1 = g.point[0].x;
    r.y1 = g.point[0].y;
    r.x2 = g.point[1].x;
    r.y2 = g.point[1].y;
    r.pangolo = g.point[2].x;
    r.fangolo = g.point[2].y;
  };
  f.final_draw = [](const comando_rec& r) {
    calls.final_colour = bgi::getcolor();
    bgi::line(x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2));
  };
  f.each_pass = [](HandleFigure&) { ++calls.passes; };
  return f;
}

class Handles : public test_support::ProgramFixture {
 protected:
  bool run_segment(const std::string& script, int16_t opt = 0, int16_t pos = 0) {
    start(script);
    calls = Calls{};
    bgi::setcolor(bgi::getmaxcolor());
    bool done = false;
    EXPECT_TRUE(run([&] {
      HandleFigure f = segment();
      done = run_handles(f, opt, pos);
    }));
    return done;
  }
};

TEST_F(Handles, RefusesWithTheGridShownAndFastDesignOff) {
  start("wait 4000\n");
  settings.fast = 0;
  const auto before = screen();
  calls = Calls{};
  HandleFigure f = segment();
  bool done = true;
  run([&] { done = run_handles(f, 0, 0); });
  EXPECT_FALSE(done);
  EXPECT_EQ(calls.stores, 0);
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(test_support::differing_pixels(before, screen()), 0);
}

TEST_F(Handles, WorksWithTheGridHiddenAndFastDesignOff) {
  start(kConfirm);
  settings.fast = 0;
  drawing.flag = 0;
  calls = Calls{};
  HandleFigure f = segment();
  bool done = false;
  ASSERT_TRUE(run([&] { done = run_handles(f, 0, 0); }));
  EXPECT_TRUE(done);
  EXPECT_EQ(drawing.cont, 1);
}

TEST_F(Handles, FirstFrameShowsTheFigureAndItsHandles) {
  start("wait 50\nshot " + test_support::scratch_path("first.png") + "\n" + kConfirm);
  calls = Calls{};
  HandleFigure f = segment();
  f.first_draw = [](const HandleFigure&, int colour) {
    calls.final_colour = colour;  // noted here: the colour the first frame is drawn in
    bgi::line(100, 50, 200, 50);
  };
  bgi::setcolor(14);
  ASSERT_TRUE(run([&] { run_handles(f, 0, 0); }));
  support::IndexedPng first;
  std::string error;
  ASSERT_TRUE(read_indexed_png(test_support::scratch_path("first.png"), &first, &error)) << error;
  EXPECT_EQ(first.at(150, 50), 14u);  // first_draw in the colour that was set
  EXPECT_EQ(first.at(150, 100), 0u);  // draw is not used for the first frame
  EXPECT_EQ(first.at(95, 100), 1u);   // handle squares, side 11
  EXPECT_EQ(first.at(105, 95), 1u);
  EXPECT_EQ(first.at(300, 305), 1u);
}

TEST_F(Handles, AKeyConfirmsStoresAndCountsTheFigure) {
  ASSERT_TRUE(run_segment(kConfirm + "key b\n"));
  EXPECT_EQ(calls.stores, 1);
  EXPECT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].x1, 100);
  EXPECT_EQ(drawing.comando[0].x2, 200);
  EXPECT_EQ(calls.final_colour, 15);
  EXPECT_EQ(dos::getch(), 'b');  // only the confirming key was read
  // ptr1: the clean screen without the figure; ptr: with it.
  restore_schermo(ptr1);
  EXPECT_EQ(at(150, 100), 0u);
  restore_schermo(ptr);
  EXPECT_EQ(at(150, 100), 15u);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
  EXPECT_GT(calls.passes, 0);
}

TEST_F(Handles, AnExtendedKeyIsReadWhole) {
  ASSERT_TRUE(run_segment("key right\n"));
  EXPECT_EQ(drawing.cont, 1);
  EXPECT_FALSE(dos::kbhit());  // nothing left to confirm the next figure with
}

TEST_F(Handles, AfterADragTheLaterHandlesAreTestedAtOnce) {
  // A is dragged onto B with the left button let go at once: B is grabbed
  // right after A's drag, without another left press.
  const std::string script = handle_scripts::at(100, 100) + "press left\nwait 20\nrelease left\n" +
                             handle_scripts::at(200, 100) +
                             "press right\nwait 20\nrelease right\nwait 20\n" + kConfirm;
  ASSERT_TRUE(run_segment(script));
  EXPECT_EQ(calls.grabs[0], 1);
  EXPECT_EQ(calls.releases[0], 1);
  EXPECT_EQ(calls.grabs[1], 1);
  EXPECT_EQ(calls.releases[1], 1);
  EXPECT_EQ(drawing.comando[0].x1, 200);
  EXPECT_EQ(drawing.comando[0].x2, 200);  // B's drag ended at once: the right button was down
}

TEST_F(Handles, AVerticalHandleFollowsYChanges) {
  ASSERT_TRUE(run_segment(drag(300, 300, 300, 250) + kConfirm));
  EXPECT_EQ(drawing.comando[0].pangolo, 300);
  EXPECT_EQ(drawing.comando[0].fangolo, 250);
}

TEST_F(Handles, AnXHandleIgnoresYChanges) {
  ASSERT_TRUE(run_segment(drag(100, 100, 100, 200) + kConfirm));
  EXPECT_GT(calls.grabs[0], 0);
  EXPECT_EQ(drawing.comando[0].x1, 100);
  EXPECT_EQ(drawing.comando[0].y1, 100);
}

struct Press {
  int px, py;
  bool grabs;
};

class GrabBounds : public Handles, public ::testing::WithParamInterface<Press> {};

TEST_P(GrabBounds, AreStrict) {
  ASSERT_TRUE(run_segment(drag(GetParam().px, GetParam().py, 150, 150) + kConfirm));
  EXPECT_EQ(drawing.comando[0].x1, GetParam().grabs ? 150 : 100)
      << GetParam().px << "," << GetParam().py;
}

INSTANTIATE_TEST_SUITE_P(Handle, GrabBounds,
                         ::testing::Values(Press{96, 100, true}, Press{104, 104, true},
                                           Press{95, 100, false}, Press{105, 100, false},
                                           Press{100, 95, false}, Press{100, 105, false}));

TEST_F(Handles, ARightPressWithoutAGrabDoesNothing) {
  ASSERT_TRUE(run_segment(handle_scripts::at(100, 100) + "press right\nwait 20\nrelease right\n" +
                          kConfirm));
  EXPECT_EQ(calls.grabs[0], 0);
  EXPECT_EQ(drawing.comando[0].x1, 100);
}

TEST_F(Handles, EditModeRewritesTheRecordAndKeepsCont) {
  start(drag(100, 100, 120, 80) + kConfirm);
  calls = Calls{};
  drawing.comando[0].linea[0] = 'c';
  drawing.comando[0].x1 = 400;
  drawing.comando[0].y1 = 400;
  drawing.comando[0].raggio = 10;
  drawing.comando[1].linea[0] = 'l';
  drawing.cont = 2;
  bgi::setcolor(bgi::getmaxcolor());
  HandleFigure f = segment();
  ASSERT_TRUE(run([&] { run_handles(f, 1, 1); }));
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.comando[1].x1, 120);
  EXPECT_EQ(drawing.comando[1].y1, 80);
  EXPECT_EQ(drawing.comando[2].x1, 0);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 13), 0);  // cleared, grid gone
  EXPECT_EQ(at(410, 400), 15u);                                  // record 0 replayed
  EXPECT_EQ(at(160, 90), 15u);                                   // the edited segment
}

// ---- a figure that is the pointer itself ----

int prepared = 0;
comando_rec* prepared_target = nullptr;

HandleFigure pointer_segment() {
  HandleFigure f = segment();
  f.shaping = Shaping::pointer;
  f.count = 1;
  f.rule[0] = {Follow::x, nullptr, move_to_cursor<0>, nullptr};
  prepared = 0;
  f.prepare = [](HandleFigure& g) {
    ++prepared;
    prepared_target = g.target;
  };
  return f;
}

TEST_F(Handles, APointerFigureFollowsAtOnceAndTheRightButtonConfirms) {
  // The cursor starts on the figure's point: nothing moves, nothing is drawn.
  start(handle_scripts::at(100, 100) + "shot " + test_support::scratch_path("start.png") + "\n" +
        handle_scripts::at(150, 50) + "shot " + test_support::scratch_path("moving.png") +
        "\npress right\nwait 20\nrelease right\nkey b\n");
  drawing.cont = 3;
  calls = Calls{};
  const auto clean = screen();
  HandleFigure f = pointer_segment();
  bgi::setcolor(bgi::getmaxcolor());
  ASSERT_TRUE(run([&] { run_handles(f, 0, 0); }));
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(prepared_target, &drawing.comando[3]);
  EXPECT_EQ(drawing.cont, 4);
  EXPECT_EQ(drawing.comando[3].x1, 150);  // no left press was needed
  EXPECT_EQ(drawing.comando[3].y1, 50);
  EXPECT_EQ(calls.grabs[0], 0);  // no grab rule given
  EXPECT_EQ(dos::getch(), 'b');  // the right button confirmed; no key was read
  support::IndexedPng start_shot, moving;
  std::string error;
  ASSERT_TRUE(read_indexed_png(test_support::scratch_path("start.png"), &start_shot, &error));
  ASSERT_TRUE(read_indexed_png(test_support::scratch_path("moving.png"), &moving, &error));
  EXPECT_EQ(test_support::differing_pixels(start_shot.pixels, clean), 0);  // no first frame
  EXPECT_EQ(moving.at(175, 75), 15u);  // the segment (150, 50)-(200, 100)
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      ASSERT_NE(moving.at(px, py), 1u) << px << "," << py;  // never a square
    }
  }
}

TEST_F(Handles, APointerFigureIsRefusedBeforeItsPreparation) {
  start("wait 4000\n");
  settings.fast = 0;
  HandleFigure f = pointer_segment();
  bool done = true;
  run([&] { done = run_handles(f, 0, 0); });
  EXPECT_FALSE(done);
  EXPECT_EQ(prepared, 0);
}

TEST_F(Handles, EditingPreparesTheEditedRecord) {
  start(handle_scripts::at(150, 50) + "press right\nwait 20\nrelease right\n");
  drawing.cont = 2;
  HandleFigure f = pointer_segment();
  ASSERT_TRUE(run([&] { run_handles(f, 1, 0); }));
  EXPECT_EQ(prepared_target, &drawing.comando[0]);
  EXPECT_EQ(drawing.comando[0].x1, 150);
  EXPECT_EQ(drawing.cont, 2);
}

}  // namespace
