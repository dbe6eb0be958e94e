#include "vector/lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "handle_scripts.h"
#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/settings.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using handle_scripts::drag;
using handle_scripts::drag_path;
using handle_scripts::kConfirm;

constexpr int16_t kPointedLineCode = 3;
constexpr int16_t kLineToCode = 4;
constexpr int16_t kRefreshCode = 28;

std::string answers(const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d) {
  std::string script;
  for (const std::string& answer : {a, b, c, d}) {
    if (!answer.empty()) {
      script += "type " + answer + "\n";
    }
    script += "key enter\n";
  }
  return script;
}

class Lines : public test_support::ProgramFixture {
 protected:
  void run_command(int16_t code, const std::string& script) {
    start(script);
    ASSERT_TRUE(run([code] { dispatch(code); }));
  }
  // The screen at a `shot` line of the script.
  static support::IndexedPng shot(const std::string& name) {
    support::IndexedPng image;
    std::string error;
    EXPECT_TRUE(read_indexed_png(path(name), &image, &error)) << error;
    return image;
  }
  static std::string path(const std::string& name) { return test_support::scratch_path(name); }
};

struct TypedLine {
  const char* name;
  std::string script;
  int16_t x1, y1, x2, y2;
};

class PointedLine : public Lines, public ::testing::WithParamInterface<TypedLine> {};

TEST_P(PointedLine, StoresTheTypedValues) {
  run_command(kPointedLineCode, GetParam().script);
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  EXPECT_EQ(r.linea[0], 'l');
  EXPECT_EQ(r.x1, GetParam().x1);
  EXPECT_EQ(r.y1, GetParam().y1);
  EXPECT_EQ(r.x2, GetParam().x2);
  EXPECT_EQ(r.y2, GetParam().y2);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PointedLine,
    ::testing::Values(TypedLine{"NonNumericGivesZero", answers("10", "10", "100", "abc"), 10, 10,
                                100, 0},
                      TypedLine{"InTheAskedOrder", answers("1", "2", "3", "4"), 1, 2, 3, 4},
                      TypedLine{"LowSixteenBitsSignAndEmpty", answers("70000", "-1", "12x", ""),
                                4464, -1, 12, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lines, PointedLineIsDrawnAndTheBarRemoved) {
  run_command(kPointedLineCode, answers("10", "10", "100", "abc"));
  EXPECT_EQ(at(10, 10), 15u);
  EXPECT_EQ(at(55, 5), 15u);
  EXPECT_EQ(at(100, 0), 15u);
  EXPECT_EQ(test_support::count_colour(30, 440, 600, 458, 3), 0);
  // The clean screen holds the line.
  bgi::cleardevice();
  restore_schermo(ptr);
  EXPECT_EQ(at(55, 5), 15u);
}

TEST_F(Lines, PointedLineTakesGridUnits) {
  start(answers("5", "5", "0", "0"));
  drawing.gridx = 10;  // steps 44 and 43: grid point (5, 5) is pixel (262, 257)
  ASSERT_TRUE(run([] { dispatch(kPointedLineCode); }));
  EXPECT_EQ(drawing.comando[0].x1, 5);
  EXPECT_EQ(at(262, 257), 15u);
  EXPECT_EQ(at(42, 42), 15u);
}

TEST_F(Lines, PointedLineIsNotRefusedWithTheGridShown) {
  start(answers("1", "2", "3", "4"));
  settings.fast = 0;
  ASSERT_TRUE(run([] { dispatch(kPointedLineCode); }));
  EXPECT_EQ(drawing.cont, 1);
}

TEST_F(Lines, LineToConfirmedAtOnceDrawsFromThePenToTheCentre) {
  run_command(kLineToCode, kConfirm);
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].linea[0], 'n');
  EXPECT_EQ(drawing.comando[0].x1, 319);
  EXPECT_EQ(drawing.comando[0].y1, 239);
  EXPECT_EQ(drawing.x, 319);
  EXPECT_EQ(drawing.y, 239);
  EXPECT_EQ(at(0, 0), 15u);
  EXPECT_EQ(at(319, 239), 15u);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 1), 0);
}

TEST_F(Lines, LineToFollowsTheHandleAndKeepsToTheDrawingArea) {
  run_command(kLineToCode, drag(319, 239, 500, 5) + kConfirm);
  EXPECT_EQ(drawing.comando[0].x1, 500);
  EXPECT_EQ(drawing.comando[0].y1, 16);
  EXPECT_EQ(drawing.x, 500);
  EXPECT_EQ(drawing.y, 16);
}

TEST_F(Lines, TwoLineToJoinAndRefreshRedrawsThemFromTheRecords) {
  start(kConfirm + drag(319, 239, 500, 100) + kConfirm);
  ASSERT_TRUE(run([] { dispatch(kLineToCode); }));
  ASSERT_TRUE(run([] { dispatch(kLineToCode); }));
  ASSERT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.comando[1].linea[0], 'n');
  EXPECT_EQ(drawing.comando[1].x1, 500);
  EXPECT_EQ(drawing.comando[1].y1, 100);
  EXPECT_EQ(at(0, 0), 15u);      // first segment
  EXPECT_EQ(at(319, 239), 15u);  // the joint
  EXPECT_EQ(at(500, 100), 15u);  // second segment's end
  const auto drawn = screen();
  // Refresh clears the screen and replays the records over the grid from the
  // pen's home, so both segments come back exactly as they were drawn.
  ASSERT_TRUE(run([] { dispatch(kRefreshCode); }));
  EXPECT_EQ(test_support::differing_pixels(screen(), drawn), 0);
  EXPECT_EQ(at(0, 0), 15u);
  EXPECT_EQ(at(500, 100), 15u);
  EXPECT_GT(test_support::count_colour(0, 0, 639, 479, 13), 0);
  EXPECT_EQ(drawing.x, 500);
  EXPECT_EQ(drawing.y, 100);
}

TEST_F(Lines, LineToIsRefusedWithTheGridShownAndFastDesignOff) {
  start("wait 4000\n");
  settings.fast = 0;
  const auto before = screen();
  run([] { dispatch(kLineToCode); });
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.x, 0);
  EXPECT_EQ(test_support::differing_pixels(before, screen()), 0);
}

// A vertical line at x = 400 from y 100 to 300 on the clean screen; the band
// from the pen at (0, 200) swings across it: first to (500, 150), crossing it
// at (400, 160), then to (510, 250). The shot is taken at the second frame.
struct BandCase {
  const char* name;
  int16_t fast_design;
  int16_t grid_shown;
  unsigned crossed_during;  // (400, 160) once the first frame is erased
};

class Band : public Lines, public ::testing::WithParamInterface<BandCase> {};

TEST_P(Band, ErasesItsFramesAsFastDesignSays) {
  const std::string path = handle_scripts::at(500, 150) + handle_scripts::at(510, 250) + "shot " +
                           this->path("band.png") + "\n";
  start(drag_path(319, 239, path) + kConfirm);
  settings.fast = GetParam().fast_design;
  drawing.flag = GetParam().grid_shown;
  grids();
  bgi::setcolor(15);
  bgi::line(400, 100, 400, 300);
  salva_schermo(ptr);
  drawing.x = 0;
  drawing.y = 200;
  ASSERT_TRUE(run([] { lineato(); }));
  const support::IndexedPng during = shot("band.png");
  EXPECT_EQ(during.at(400, 160), GetParam().crossed_during);
  EXPECT_EQ(during.at(510, 250), 15u);  // the present band's end
  if (GetParam().grid_shown == 1) {
    // The grid line at x = 362 that the first frame crossed is whole.
    for (int py = 150; py <= 200; ++py) {
      EXPECT_EQ(during.at(362, py), 13u) << py;
    }
  }
  // After the key the clean screen is back under the final segment.
  EXPECT_EQ(at(400, 160), 15u);
  EXPECT_EQ(at(510, 250), 15u);
  EXPECT_EQ(drawing.comando[0].x1, 510);
  EXPECT_EQ(drawing.comando[0].y1, 250);
}

INSTANTIATE_TEST_SUITE_P(Erase, Band,
                         ::testing::Values(BandCase{"OverdrawnInColourZero", 0, 0, 0u},
                                           BandCase{"RestoredOverTheGrid", 1, 1, 15u}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
