// Lines, circles and ellipses drawn through the menus of the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

inline const std::string kFastDesignSwitch = edit(12);
inline const std::string kGridSwitch = edit(10);
inline const std::string kRefresh = edit(5);
inline const std::string kSaveAs = project(2);

// Saves the drawing as NAME.zbl, read back with saved_records.
std::string save_as(const std::string& name) {
  return kSaveAs + typed(name);
}

using test_support::record;

// Quit with objects in the table: the confirmation box, then "Y".

test_support::ZorbelRun run_steps(const std::string& steps) {
  return run_zorbel(ZORBEL_BINARY, kStart + steps + kQuitWithObjects);
}

// A lit pixel of a drawn line in the column px near row py.
bool lit_near(const support::IndexedPng& image, int px, int py) {
  return count(image, px, py - 1, px, py + 1, 15) > 0;
}

TEST(LinesDrawing, CircleAndEllipseConfirmedAtOnce) {
  const auto run = run_steps(primitives(3) + kKey + "shot circle.png\n" + primitives(4) + kKey +
                             "shot both.png\n" + save_as("conics"));
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "conics");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], record("c", {319, 0, 239, 0, 0, 0, 100}));
  EXPECT_EQ(records[1], record("e", {319, 100, 239, 50, 0, 360, 0}));
  const auto circle = read_shot(run, "circle.png");
  for (auto [px, py] : {std::pair{419, 239}, {219, 239}, {319, 139}, {319, 339}}) {
    EXPECT_EQ(circle.at(px, py), 15u) << px << "," << py;
  }
  EXPECT_EQ(circle.at(319, 189), 0u);
  EXPECT_EQ(count(circle, 0, 16, 639, 458, 1), 0);  // no handle left over
  const auto both = read_shot(run, "both.png");
  EXPECT_EQ(both.at(319, 189), 15u);  // the ellipse's vertical radius is 50
  EXPECT_EQ(both.at(319, 289), 15u);
  EXPECT_EQ(both.at(319, 139), 15u);  // the circle stays
  EXPECT_EQ(count(both, 0, 16, 639, 458, 1), 0);
}

TEST(LinesDrawing, DraggingTheCircleCentreShrinksTheRadius) {
  const auto run =
      run_steps(primitives(3) + drag(319, 239, move(349, 239)) + kKey + "shot c.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto shot = read_shot(run, "c.png");
  EXPECT_EQ(shot.at(419, 239), 15u);  // centre 349, radius 70
  EXPECT_EQ(shot.at(279, 239), 15u);
  EXPECT_EQ(shot.at(349, 169), 15u);
  EXPECT_EQ(shot.at(219, 239), 0u);
}

TEST(LinesDrawing, PointedLineWithANonNumericAnswer) {
  const auto run =
      run_steps("shot before.png\n" + primitives(1) +
                "type 10\nkey enter\ntype 10\nkey enter\n"
                "type 100\nkey enter\ntype abc\nkey enter\nwait 100\nshot after.png\n" +
                save_as("typed"));
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "typed");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], record("l", {10, 100, 10, 0, 0, 0, 0}));
  const auto before = read_shot(run, "before.png");
  const auto after = read_shot(run, "after.png");
  // The line (10, 10)-(100, 0) runs under the menu bar, all but its top row.
  EXPECT_EQ(before.at(100, 0), 0u);
  EXPECT_EQ(after.at(100, 0), 15u);
  EXPECT_EQ(count(after, 30, 440, 600, 458, 3), 0);  // the prompt bar is gone
}

TEST(LinesDrawing, TwoLineToJoinAndRefreshRedrawsThem) {
  const auto run = run_steps(primitives(2) + kKey + "shot first.png\n" + primitives(2) +
                             drag(319, 239, move(500, 100)) + kKey + "shot second.png\n" +
                             kRefresh + "shot refresh.png\n" + save_as("polyline"));
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "polyline");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], record("n", {319, 0, 239, 0, 0, 0, 0}));
  EXPECT_EQ(records[1], record("n", {500, 0, 100, 0, 0, 0, 0}));
  const auto first = read_shot(run, "first.png");
  EXPECT_EQ(first.at(0, 0), 15u);  // from the pen at (0, 0) ...
  EXPECT_TRUE(lit_near(first, 160, 120));
  EXPECT_EQ(first.at(319, 239), 15u);  // ... to the centre
  const auto second = read_shot(run, "second.png");
  EXPECT_TRUE(lit_near(second, 160, 120));
  EXPECT_TRUE(lit_near(second, 410, 170));  // (319, 239)-(500, 100) joins the first
  EXPECT_EQ(second.at(500, 100), 15u);
  const auto refreshed = read_shot(run, "refresh.png");
  EXPECT_TRUE(lit_near(refreshed, 410, 170));
  EXPECT_EQ(refreshed.at(500, 100), 15u);
  EXPECT_GT(count(refreshed, 42, 42, 618, 452, 13), 0);  // over the grid
}

TEST(LinesDrawing, FastDesignOffWithTheGridShownRefusesTheMouseCommands) {
  const auto run = run_steps(kFastDesignSwitch + "shot clean.png\n" + primitives(3) +
                             "wait 500\nshot message.png\nwait 3500\nshot after.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto clean = read_shot(run, "clean.png");
  const auto message = read_shot(run, "message.png");
  EXPECT_EQ(count(clean, 0, 0, 639, 479, 3), 0);
  EXPECT_GT(count(message, 0, 0, 639, 479, 3), 0);   // messages are written in colour 3
  EXPECT_EQ(count(message, 0, 16, 639, 458, 1), 0);  // no handle was drawn
  const auto after = read_shot(run, "after.png");
  EXPECT_EQ(test_support::differing_pixels(after, clean), 0);
}

TEST(LinesDrawing, ABandWithFastDesignOffBlackensWhatItCrossesUntilTheKey) {
  // A vertical line at x = 400; the band from (0, 0) first goes to (500, 150),
  // crossing it at (400, 120), then to (510, 300).
  const std::string vertical = primitives(1) +
                               "type 400\nkey enter\ntype 100\nkey enter\n"
                               "type 400\nkey enter\ntype 300\nkey enter\nwait 100\n";
  const auto run = run_steps(kGridSwitch + kFastDesignSwitch + vertical + primitives(2) +
                             drag(319, 239, move(500, 150) + move(510, 300) + "shot during.png\n") +
                             kKey + "shot after.png\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto during = read_shot(run, "during.png");
  EXPECT_EQ(during.at(400, 120), 0u);
  EXPECT_EQ(during.at(400, 200), 15u);
  EXPECT_EQ(count(during, 0, 16, 639, 458, 13), 0);  // the grid is hidden
  const auto after = read_shot(run, "after.png");
  EXPECT_EQ(after.at(400, 120), 15u);
  EXPECT_EQ(after.at(510, 300), 15u);
}

}  // namespace
