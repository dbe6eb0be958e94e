#include "vector/arcs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "shell/display_commands.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "vector/colour_state.h"
#include "vector/grid.h"
#include "vector/object_table.h"

using namespace zorbel;

namespace {

constexpr int16_t kArcCode = 1;
constexpr int16_t kPieCode = 7;
constexpr int16_t kFillCode = 22;
constexpr int16_t kColorCode = 31;

std::string answers(const std::vector<std::string>& values) {
  std::string script;
  for (const std::string& v : values) {
    script += v.empty() ? "key enter\n" : "type " + v + "\nkey enter\n";
  }
  return script;
}

const std::vector<std::string> kQuarter = {"0", "90", "100", "100", "50"};

class Arcs : public test_support::ProgramFixture {
 protected:
  void run_command(int16_t code, const std::string& script) {
    start(script);
    settings.fast = 0;  // typed figures are not refused while the grid is shown
    ASSERT_TRUE(run([code] { dispatch(code); }));
  }
  static void expect_fields(const comando_rec& r, char kind, int16_t pangolo, int16_t fangolo,
                            int16_t x1, int16_t y1, int16_t raggio) {
    EXPECT_EQ(r.linea[0], kind);
    EXPECT_EQ(r.pangolo, pangolo);
    EXPECT_EQ(r.fangolo, fangolo);
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.raggio, raggio);
  }
};

TEST_F(Arcs, AQuarterFromThreeToTwelveOClock) {
  run_command(kArcCode, answers(kQuarter));
  ASSERT_EQ(drawing.cont, 1);
  expect_fields(drawing.comando[0], 'a', 0, 90, 100, 100, 50);
  EXPECT_EQ(at(150, 100), 15u);
  EXPECT_EQ(at(100, 50), 15u);
  EXPECT_GT(test_support::count_colour(133, 62, 137, 66, 15), 0);  // 45 degrees
  // Nothing of the circle's other three quarters.
  EXPECT_EQ(test_support::count_colour(40, 40, 98, 160, 15), 0);
  EXPECT_EQ(test_support::count_colour(40, 102, 160, 160, 15), 0);
  // The prompt bar is gone.
  EXPECT_EQ(test_support::count_colour(30, 440, 600, 458, 3), 0);
}

TEST_F(Arcs, ValuesAreStoredAsTyped) {
  for (int16_t code : {kArcCode, kPieCode}) {
    run_command(code, answers({"400", "30", "abc", "-5", "70000"}));
    ASSERT_EQ(drawing.cont, 1) << code;
    expect_fields(drawing.comando[0], code == kArcCode ? 'a' : 'g', 400, 30, 0, -5, 4464);
  }
}

TEST_F(Arcs, TheRadiusIsScaledWithTheGridStep) {
  start(answers({"0", "360", "5", "5", "2"}));
  drawing.gridx = 10;
  settings.fast = 0;
  ASSERT_TRUE(run([] { dispatch(kArcCode); }));
  const int cx = x_pos(5);
  const int cy = y_pos(5);
  EXPECT_EQ(at(cx + lung(2), cy), 15u);
  EXPECT_EQ(at(cx, cy - lung(2)), 15u);
}

// The five prompts of each command, written exactly.
struct PromptCase {
  int16_t code;
  std::vector<const char*> prompts;
};

class ArcPrompts : public Arcs, public ::testing::WithParamInterface<PromptCase> {
 protected:
  void SetUp() override {
    shots_ = test_support::scratch_dir() / ("arc_prompts_" + std::to_string(GetParam().code));
    std::filesystem::create_directories(shots_);
  }
  void TearDown() override {
    std::filesystem::remove_all(shots_);
    Arcs::TearDown();
  }
  std::string shot(int k) const { return (shots_ / (std::to_string(k) + ".png")).string(); }
  std::filesystem::path shots_;
};

TEST_P(ArcPrompts, AreWrittenInTheBarInOrder) {
  std::string script;
  for (size_t k = 0; k < GetParam().prompts.size(); ++k) {
    script += "wait 20\nshot " + shot(static_cast<int>(k)) + "\n" + answers({"1"});
  }
  run_command(GetParam().code, script);
  for (size_t k = 0; k < GetParam().prompts.size(); ++k) {
    SCOPED_TRACE(GetParam().prompts[k]);
    support::IndexedPng png;
    std::string error;
    ASSERT_TRUE(support::read_indexed_png(shot(static_cast<int>(k)), &png, &error)) << error;
    // The bar's face left of the answer, against the prompt drawn alone.
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::setcolor(3);
    bgi::bar3d(30, 440, 600, 470, 0, 1);
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::outtextxy(40, 450, GetParam().prompts[k]);
    int differ = 0;
    for (int py = 440; py <= 470; ++py) {
      for (int px = 30; px < 340; ++px) {
        differ += png.at(px, py) != at(px, py) ? 1 : 0;
      }
    }
    EXPECT_EQ(differ, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Both, ArcPrompts,
    ::testing::Values(
        PromptCase{kArcCode,
                   {"Insert start edge: ", "Insert end edge:   ", "Insert X coordinate of center: ",
                    "Insert Y coordinate of center: ", "Insert radius of the arc: "}},
        PromptCase{kPieCode,
                   {"Insert start edge: ", "Insert end edge:   ", "Insert X ccordinate of center",
                    "Insert Y coordinate of center: ", "Insert radius of the arc "}}),
    [](const auto& info) { return info.param.code == kArcCode ? "Arc" : "Pieslice"; });

TEST_F(Arcs, APieSliceKeepsItsPatternAndColour) {
  // Line fill in red, then Fill and Color change the settings, then Refresh.
  start(answers(kQuarter) + answers({"1"}) + answers({"2"}));
  settings.fill = bgi::LINE_FILL;
  settings.colore = 4;
  ASSERT_TRUE(run([] { dispatch(kPieCode); }));
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  expect_fields(r, 'g', 0, 90, 100, 100, 50);
  EXPECT_EQ(r.x2, bgi::LINE_FILL);
  EXPECT_EQ(r.y2, 4);
  // The empty fill afterwards.
  EXPECT_EQ(bgi::getfillpattern_style(), bgi::EMPTY_FILL);
  EXPECT_EQ(bgi::getfillcolor(), 15);

  const auto slice = screen();
  EXPECT_GT(test_support::count_colour(101, 51, 149, 99, 4), 100);
  EXPECT_GT(test_support::count_colour(101, 51, 149, 99, 0), 100);  // not solid

  ASSERT_TRUE(run([] { dispatch(kFillCode); }));
  ASSERT_TRUE(run([] { dispatch(kColorCode); }));
  ASSERT_EQ(settings.fill, 1);
  ASSERT_EQ(settings.colore, 2);
  bgi::cleardevice();
  refresh_command();
  int differ = 0;
  for (int py = 45; py <= 105; ++py) {
    for (int px = 95; px <= 155; ++px) {
      differ += slice[py * bgi::kScreenWidth + px] != at(px, py) ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(test_support::count_colour(95, 45, 155, 105, 2), 0);
  EXPECT_EQ(drawing.comando[0].x2, bgi::LINE_FILL);
  EXPECT_EQ(drawing.comando[0].y2, 4);
}

}  // namespace
