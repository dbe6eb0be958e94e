// Text, Bezier curve and Hand line through the menus and the fast-menu
// buttons of the real program.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"
#include "vector/renderer.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kText = primitives(6);
const std::string kHandLine = primitives(8);
const std::string kBezier = primitives(9);
const std::string kRefresh = edit(5);
const std::string kFastMenuSwitch = edit(11);
const std::string kFastDesignSwitch = edit(12);
const std::string kNew = project(0);
const std::string kLoad = project(1);
const std::string kSaveAs = project(2);
const std::string kYes = "click 85 115\nwait 100\n";
const std::string kFirstFile = "click 319 50\nwait 200\n";

// The fast-menu buttons (shown once the fast menu is switched on).
const std::string kHandLineButton = "click 626 52\nwait 300\n";
const std::string kTextButton = "click 626 184\nwait 300\n";
const std::string kBezierButton = "click 626 206\nwait 300\n";

std::string save_as(const std::string& name) {
  return kSaveAs + typed(name) + "wait 100\n";
}

// The four answers of Text, then the word put down at (px, py).
std::string text_answers(const std::string& word, int font, int direction, int size) {
  return typed(word) + typed(std::to_string(font)) + typed(std::to_string(direction)) +
         typed(std::to_string(size));
}
std::string put_text_at(int px, int py) {
  return move(px, py) + "rclick " + std::to_string(px) + " " + std::to_string(py) + "\nwait 100\n";
}

test_support::ZorbelRun run_steps(const std::string& steps) {
  return run_zorbel(ZORBEL_BINARY, kStart + steps + kQuitWithObjects);
}

using test_support::record;

struct Ink {
  int left = 640, top = 480, right = -1, bottom = -1, pixels = 0;
};

Ink ink_of(const support::IndexedPng& image, int left, int top, int right, int bottom,
           unsigned colour) {
  Ink ink;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      if (image.at(px, py) == colour) {
        ink.left = std::min(ink.left, px);
        ink.right = std::max(ink.right, px);
        ink.top = std::min(ink.top, py);
        ink.bottom = std::max(ink.bottom, py);
        ++ink.pixels;
      }
    }
  }
  return ink;
}

// The drawing area between the menu bar and the status bar, left of the fast menu.
Ink drawing_ink(const support::IndexedPng& image) {
  return ink_of(image, 0, 16, 619, 458, 15);
}

// Pixels that differ above the status area (rows 0 to 458).
int differing_above_status(const support::IndexedPng& a, const support::IndexedPng& b) {
  int found = 0;
  for (int py = 0; py <= 458; ++py) {
    for (int px = 0; px < 640; ++px) {
      found += a.at(px, py) != b.at(px, py) ? 1 : 0;
    }
  }
  return found;
}

TEST(ExtrasDrawing, TextStoredAtItsReleasePointAndRedrawnByRefresh) {
  const auto run =
      run_steps("shot clean.png\n" + kText + text_answers("Hello world", 1, 0, 3) + move(202, 210) +
                move(400, 300) + "shot during.png\n" + put_text_at(400, 300) + "shot placed.png\n" +
                kRefresh + "shot refreshed.png\n" + save_as("words"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "words");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], record("x", {1, 400, 0, 300, 3, 0, 0, 0}, "Hello"));

  const auto clean = read_shot(run, "clean.png");
  const auto during = read_shot(run, "during.png");
  const auto placed = read_shot(run, "placed.png");
  const auto refreshed = read_shot(run, "refreshed.png");
  // The preview left the grid at its first place as it was (fast design on).
  EXPECT_EQ(count(during, 150, 190, 260, 230, 15), 0);
  EXPECT_EQ(count(during, 150, 190, 260, 230, 13), count(clean, 150, 190, 260, 230, 13));
  // Centred on (400, 300); Refresh draws the same screen.
  const Ink word = drawing_ink(placed);
  EXPECT_GT(word.pixels, 100);
  EXPECT_NEAR((word.left + word.right) / 2.0, 400, 3);
  EXPECT_NEAR((word.top + word.bottom) / 2.0, 300, 6);
  EXPECT_LT(word.right - word.left, 120);  // "Hello" alone
  EXPECT_EQ(test_support::differing_pixels(placed, refreshed), 0);
}

TEST(ExtrasDrawing, TextButtonPlacesAVerticalWord) {
  const auto run = run_steps(kFastMenuSwitch + kTextButton + text_answers("Upwards", 0, 1, 2) +
                             put_text_at(200, 300) + "shot placed.png\n" + save_as("vertical"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "vertical");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], record("x", {0, 200, 1, 300, 2, 0, 0, 0}, "Upwards"));
  const Ink word = drawing_ink(read_shot(run, "placed.png"));
  // Seven 16-pixel cells upwards, 16 wide, centred on (200, 300).
  EXPECT_LE(word.right - word.left + 1, 16);
  EXPECT_GT(word.bottom - word.top, 90);
  EXPECT_NEAR((word.left + word.right) / 2.0, 200, 2);
  EXPECT_NEAR((word.top + word.bottom) / 2.0, 300, 4);
}

// Styles the graphics library does not have, typed and then read back from
// the drawing file: nothing breaks and the word is drawn in a style it has.
TEST(ExtrasDrawing, TextStylesOutOfRangeTypedAndLoaded) {
  const std::string sixty = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWX";
  const auto run =
      run_steps(kText + text_answers("Nine", 9, 7, 0) + put_text_at(300, 200) + kText +
                text_answers(sixty, 1, 0, 99) + put_text_at(330, 440) + kText +
                text_answers("Minus", -4, -1, -9) + put_text_at(100, 100) + "shot typed.png\n" +
                save_as("range") + kNew + kYes + kLoad + kFirstFile + "shot loaded.png\n");
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "range");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], record("x", {9, 300, 7, 200, 0, 0, 0, 0}, "Nine"));
  EXPECT_EQ(records[1], record("x", {1, 330, 0, 440, 99, 0, 0, 0}, sixty.substr(0, 39)));
  EXPECT_EQ(records[2], record("x", {-4, 100, -1, 100, -9, 0, 0, 0}, "Minus"));
  const auto typed_shot = read_shot(run, "typed.png");
  const auto loaded = read_shot(run, "loaded.png");
  // "Nine" in the 8 x 8 font at size 1, horizontal: 32 x 8 around (300, 200).
  const Ink nine = ink_of(typed_shot, 250, 180, 350, 220, 15);
  EXPECT_GE(nine.left, 284);
  EXPECT_LE(nine.right, 315);
  EXPECT_GE(nine.top, 196);
  EXPECT_LE(nine.bottom, 203);
  // The size 99 word is size 10 (80 pixels a character), wider than the
  // screen, cut at both edges.
  EXPECT_GT(count(typed_shot, 0, 400, 100, 458, 15), 0);
  EXPECT_GT(count(typed_shot, 540, 400, 639, 458, 15), 0);
  // Loaded, the drawing looks the same (the status bar is drawn over the
  // word's lowest rows in its own ways).
  EXPECT_EQ(differing_above_status(typed_shot, loaded), 0);
}

TEST(ExtrasDrawing, BezierFromTheMenuAndFromItsButton) {
  const auto run =
      run_steps(kBezier + kKey + "shot arch.png\n" + kFastMenuSwitch + kBezierButton +
                drag(419, 239, 500, 300) + drag(319, 400, 600, 100) + "rclick 269 139\nwait 100\n" +
                kKey + "shot both.png\n" + save_as("curves"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "curves");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], record("X", {219, 269, 239, 139, 369, 139, 419, 239}));
  EXPECT_EQ(records[1], record("X", {219, 269, 239, 139, 369, 139, 500, 300}));

  // The arch is exactly the 641 points of the renderer's plot.
  std::set<std::pair<int, int>> points;
  zorbel::bezier_points(219, 239, 269, 139, 369, 139, 419, 239, zorbel::kBezierStep,
                        [&points](int px, int py) { points.emplace(px, py); });
  const auto arch = read_shot(run, "arch.png");
  for (const auto& [px, py] : points) {
    EXPECT_EQ(arch.at(px, py), 15u) << px << "," << py;
  }
  EXPECT_EQ(drawing_ink(arch).pixels, static_cast<int>(points.size()));
  EXPECT_EQ(count(arch, 0, 16, 639, 458, 1), 0);  // no handle left
  const auto both = read_shot(run, "both.png");
  EXPECT_EQ(both.at(219, 239), 15u);
  EXPECT_EQ(both.at(418, 238), 15u);  // the first curve's last point
  EXPECT_EQ(count(both, 0, 16, 619, 458, 1), 0);
}

TEST(ExtrasDrawing, HandLineFromTheMenuAndFromItsButton) {
  const auto run = run_steps(kHandLine + kKey + "shot line.png\n" + kFastMenuSwitch +
                             kHandLineButton + drag(219, 239, 300, 350) + drag(419, 239, 300, 350) +
                             kKey + "shot point.png\n" + save_as("hand"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "hand");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], record("l", {219, 419, 239, 239, 0, 0, 0, 0}));
  EXPECT_EQ(records[1], record("l", {300, 300, 350, 350, 0, 0, 0, 0}));
  const auto line = read_shot(run, "line.png");
  EXPECT_EQ(count(line, 219, 239, 419, 239, 15), 201);
  EXPECT_EQ(drawing_ink(line).pixels, 201);
  const auto point = read_shot(run, "point.png");
  EXPECT_EQ(point.at(300, 350), 15u);
  EXPECT_EQ(drawing_ink(point).pixels, 202);
  EXPECT_EQ(count(point, 0, 16, 619, 458, 1), 0);
}

TEST(ExtrasDrawing, FastDesignOffWithTheGridShownRefusesAllThree) {
  const auto run = run_steps(kFastDesignSwitch + "shot clean.png\n" + kText + "wait 4000\n" +
                             "shot text.png\n" + kBezier + "wait 4000\n" + "shot bezier.png\n" +
                             kHandLine + "wait 4000\n" + "shot hand.png\n" + save_as("none"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(saved_records(run, "none").empty());
  const auto clean = read_shot(run, "clean.png");
  for (const char* shot : {"text.png", "bezier.png", "hand.png"}) {
    EXPECT_EQ(test_support::differing_pixels(read_shot(run, shot), clean), 0) << shot;
  }
}

}  // namespace
