#include "editing/style_demo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "vector/colour_state.h"
#include "vector/drawing.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

constexpr int16_t kStyleCode = 9;
constexpr int kStyles = 12;
constexpr int kStatusTop = 459;

// The quarter the patterns are shown in: bar3d(0, 0, 309, 239), face inside.
constexpr int kFaceRight = 308;
constexpr int kFaceBottom = 238;
constexpr int kFacePixels = kFaceRight * kFaceBottom;

std::string click(int px, int py) {
  return "click " + std::to_string(px) + " " + std::to_string(py) + "\n";
}
std::string rclick(int px, int py) {
  return "rclick " + std::to_string(px) + " " + std::to_string(py) + "\n";
}

int colour_in(const support::IndexedPng& png, int left, int top, int right, int bottom,
              unsigned colour) {
  int found = 0;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      found += png.at(px, py) == colour ? 1 : 0;
    }
  }
  return found;
}

class StyleDemo : public test_support::ProgramFixture {
 protected:
  void SetUp() override {
    shots_ = test_support::scratch_dir() /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(shots_);
  }
  void TearDown() override {
    std::filesystem::remove_all(shots_);
    ProgramFixture::TearDown();
  }
  // A circle far from the top-left quarter, as the clean screen.
  void start_with_drawing(const std::string& script) {
    start(script);
    drawing.comando[0].linea[0] = 'c';
    drawing.comando[0].x1 = 500;
    drawing.comando[0].y1 = 380;
    drawing.comando[0].raggio = 30;
    drawing.cont = 1;
    view();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);  // as the menus leave it
    salva_schermo(ptr);
  }
  std::string shot_name(int s) const {
    return (shots_ / std::string("s").append(std::to_string(s)).append(".png")).string();
  }

  std::filesystem::path shots_;
};

TEST_F(StyleDemo, ShowsStylesZeroToElevenEachOnAClearedScreen) {
  std::string script = click(600, 400);  // "HIT LEFT BUTTON TO CONTINUE"
  for (int s = 0; s < kStyles; ++s) {
    script += "wait 20\nshot " + shot_name(s) + "\n" + click(600, 400);
  }
  start_with_drawing(script);
  // Twelve left clicks end it: the demonstration does not wait for a 13th style.
  ASSERT_TRUE(run([] { dispatch(kStyleCode); }));

  for (int s = 0; s < kStyles; ++s) {
    SCOPED_TRACE("style " + std::to_string(s));
    support::IndexedPng png;
    std::string error;
    ASSERT_TRUE(support::read_indexed_png(shot_name(s), &png, &error)) << error;
    const int lit = colour_in(png, 1, 1, kFaceRight, kFaceBottom, 15);
    const int dark = colour_in(png, 1, 1, kFaceRight, kFaceBottom, 0);
    EXPECT_EQ(lit + dark, kFacePixels);
    if (s == bgi::EMPTY_FILL) {
      EXPECT_EQ(lit, 0);
    } else if (s == bgi::SOLID_FILL) {
      EXPECT_EQ(dark, 0);
    } else {
      EXPECT_GT(lit, 0);
      EXPECT_GT(dark, 0);
    }
    // The bar's outline in the highest colour, the name beside the quarter.
    EXPECT_EQ(png.at(309, 100), 15u);
    EXPECT_GT(colour_in(png, 319, 239, 319 + 8 * 24, 246, 15), 20);
    // The rest of the screen is cleared (the first style also shows the port's
    // right part and the drawing, the others a cleared screen).
    if (s > 0) {
      EXPECT_EQ(colour_in(png, 310, 0, 639, 238, 3), 0);
      EXPECT_EQ(png.at(530, 380), 0u);
      EXPECT_EQ(colour_in(png, 0, 250, 639, 479, 15), 0);
    }
  }
}

TEST_F(StyleDemo, TheNamesDiffer) {
  // Style 2's name overwrites nothing of style 1's: the screen was cleared.
  const std::string script = click(600, 400) + click(600, 400) + "wait 20\nshot " + shot_name(1) +
                             "\n" + click(600, 400) + "wait 20\nshot " + shot_name(2) + "\n";
  start_with_drawing(script);
  EXPECT_FALSE(run([] { dispatch(kStyleCode); }));
  support::IndexedPng one;
  support::IndexedPng two;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(shot_name(1), &one, &error)) << error;
  ASSERT_TRUE(support::read_indexed_png(shot_name(2), &two, &error)) << error;
  int differ = 0;
  for (int py = 239; py <= 246; ++py) {
    for (int px = 319; px < 319 + 8 * 24; ++px) {
      differ += one.at(px, py) != two.at(px, py) ? 1 : 0;
    }
  }
  EXPECT_GT(differ, 0);
  // Each screen shows only its own name: compare with drawing it alone.
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(319, 239, fname[2]);
  for (int py = 239; py <= 246; ++py) {
    for (int px = 319; px < 319 + 8 * 24; ++px) {
      ASSERT_EQ(two.at(px, py), at(px, py)) << px << "," << py;
    }
  }
}

TEST_F(StyleDemo, ARightClickEndsItAtOnceWithTheDrawingBack) {
  for (int steps : {0, 4}) {
    std::string script = click(600, 400);
    for (int k = 0; k < steps; ++k) {
      script += click(600, 400);
    }
    script += rclick(600, 400);
    start_with_drawing(script);
    const auto before = screen();
    ASSERT_TRUE(run([] { dispatch(kStyleCode); })) << steps;
    int changed = 0;
    const auto after = screen();
    for (int k = 0; k < bgi::kScreenWidth * kStatusTop; ++k) {
      changed += before[k] != after[k] ? 1 : 0;
    }
    EXPECT_EQ(changed, 0) << steps;
    EXPECT_EQ(drawing.cont, 1);
  }
}

TEST_F(StyleDemo, WaitsForALeftClickBeforeTheFirstStyle) {
  start_with_drawing(rclick(600, 400) + "wait 50\n");
  EXPECT_FALSE(run([] { dispatch(kStyleCode); }));
  // Still the port with its four texts; no pattern yet.
  EXPECT_EQ(at(500, 80), 4u);
  EXPECT_GT(test_support::count_colour(5, 50, 220, 57, 3), 40);
}

}  // namespace
