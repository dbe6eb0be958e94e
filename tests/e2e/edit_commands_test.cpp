// Point to..., Undo, Delete, Dinamic editing and Axis through the menus of the
// real program, with the replay from the pen's home that Refresh and Load use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kNew = project(0);
const std::string kLoad = project(1);
const std::string kSaveAs = project(2);
const std::string kLineTo = primitives(2);
const std::string kCircleAtOnce = primitives(3) + kKey;
const std::string kEllipseAtOnce = primitives(4) + kKey;
const std::string kFill = edit(1);
const std::string kDelete = edit(4);
const std::string kRefresh = edit(5);
const std::string kPointTo = edit(7);
const std::string kUndo = edit(8);
const std::string kColor = edit(9);
const std::string kGridOff = edit(10);
const std::string kDinamicEditing = edit(13);
const std::string kAxis = effects(0);
const std::string kYes = "click 85 115\nwait 100\n";
const std::string kFirstFile = "click 319 50\nwait 200\n";
// A message shows half a second after its beep starts and stays three seconds.
const std::string kDuringMessage = "wait 1000\n";
const std::string kAfterMessage = "wait 3000\n";

std::string save_as(const std::string& name) {
  return kSaveAs + typed(name);
}

test_support::ZorbelRun run_steps(const std::string& steps,
                                  const test_support::RunOptions& options = {}) {
  return run_zorbel(ZORBEL_BINARY, kStart + steps + kQuitWithObjects, options);
}

using test_support::file_text;
using test_support::record;

const std::vector<std::string> kStartCircle = record("c", {319, 0, 239, 0, 0, 0, 100});

// The ten lines of a record in a drawing file.
bool lit_near(const support::IndexedPng& image, int px, int py) {
  return count(image, px - 1, py - 1, px + 1, py + 1, 15) > 0;
}

// Pixels that differ above the status bar (which shows the colour and the
// counts of the moment).
int differing_above_status(const support::IndexedPng& a, const support::IndexedPng& b) {
  int found = 0;
  for (int py = 0; py < 459; ++py) {
    for (int px = 0; px < 640; ++px) {
      found += a.at(px, py) != b.at(px, py) ? 1 : 0;
    }
  }
  return found;
}

// The lines of text in the message box (100, 200)-(400, 300): rows inside
// its frame with ink, eight to a line (where the lines sit depends on the
// justification the command left).
int message_rows(const support::IndexedPng& image) {
  int rows = 0;
  for (int py = 201; py <= 299; ++py) {
    rows += count(image, 101, py, 399, py, 3) > 0 ? 1 : 0;
  }
  return rows;
}
bool one_line_message(const support::IndexedPng& image) {
  const int rows = message_rows(image);
  return rows > 0 && rows <= 8;
}
bool two_line_message(const support::IndexedPng& image) {
  return message_rows(image) > 8;
}

TEST(EditCommands, PointToThenLineToDrawsFromThePointAndRefreshDrawsTheSame) {
  const auto run =
      run_steps(kPointTo + typed("100") + typed("200") + "shot moved.png\n" + kLineTo + kKey +
                "shot drawn.png\n" + kRefresh + "shot refreshed.png\n" + save_as("pointed"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "pointed");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], record("m", {100, 0, 200, 0, 0, 0, 0}));
  EXPECT_EQ(records[1], record("n", {319, 0, 239, 0, 0, 0, 0}));
  EXPECT_EQ(count(read_shot(run, "moved.png"), 0, 16, 639, 458, 15), 0);  // nothing drawn
  const auto drawn = read_shot(run, "drawn.png");
  EXPECT_EQ(drawn.at(100, 200), 15);
  EXPECT_TRUE(lit_near(drawn, 210, 220));
  EXPECT_EQ(drawn.at(319, 239), 15);
  EXPECT_EQ(drawn.at(0, 0), 0);
  EXPECT_EQ(differing_above_status(read_shot(run, "refreshed.png"), drawn), 0);
}

TEST(EditCommands, RefreshAfterTwoLineToGivesTheSamePixels) {
  const auto run = run_steps(kLineTo + kKey + kLineTo + drag(319, 239, move(500, 100)) + kKey +
                             "shot drawn.png\n" + kRefresh + "shot refreshed.png\n");
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto drawn = read_shot(run, "drawn.png");
  EXPECT_TRUE(lit_near(drawn, 160, 120));  // (0, 0)-(319, 239)
  EXPECT_TRUE(lit_near(drawn, 410, 170));  // (319, 239)-(500, 100)
  EXPECT_EQ(differing_above_status(read_shot(run, "refreshed.png"), drawn), 0);
}

TEST(EditCommands, LoadDrawsTheFirstLineToFromThePensHome) {
  test_support::RunOptions options;
  options.files = {{"LINETO.ZBL", file_text(record("n", {100, 0, 50, 0, 0, 0, 0}))}};
  // A Line to first leaves the pen at the centre.
  const auto run = run_steps(kLineTo + kKey + kLoad + kFirstFile + "shot loaded.png\n", options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto loaded = read_shot(run, "loaded.png");
  EXPECT_EQ(loaded.at(0, 0), 15);
  EXPECT_TRUE(lit_near(loaded, 50, 25));
  EXPECT_EQ(loaded.at(100, 50), 15);
  EXPECT_EQ(count(loaded, 200, 130, 220, 160, 15), 0);  // not from (319, 239)
}

TEST(EditCommands, UndoRightAfterACircleTakesItFromScreenAndTable) {
  const auto run = run_steps("shot before.png\n" + kCircleAtOnce + "shot circle.png\n" + kUndo +
                             "shot undone.png\n" + save_as("undone"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(saved_records(run, "undone").empty());
  EXPECT_EQ(read_shot(run, "circle.png").at(419, 239), 15);
  // The whole screen, the object number of the status bar included.
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "undone.png"), read_shot(run, "before.png")),
      0);
}

struct NoObjectCase {
  const char* name;
  std::string steps;
};

class UndoAfterACommandWithoutObject : public ::testing::TestWithParam<NoObjectCase> {};

TEST_P(UndoAfterACommandWithoutObject, KeepsTheLastObjectForSaveAs) {
  const auto run = run_steps(kCircleAtOnce + "shot circle.png\n" + GetParam().steps + kUndo +
                             "shot undone.png\n" + save_as("kept"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "kept");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], kStartCircle);
  EXPECT_EQ(differing_above_status(read_shot(run, "undone.png"), read_shot(run, "circle.png")), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoAfterACommandWithoutObject,
                         ::testing::Values(NoObjectCase{"Color", kColor + typed("4")},
                                           NoObjectCase{"Fill", kFill + typed("1")},
                                           NoObjectCase{"Axis",
                                                        kAxis + typed("300") + typed("200")},
                                           NoObjectCase{"Refresh", kRefresh}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditCommands, ASecondUndoInARowChangesNothing) {
  const auto run = run_steps(kCircleAtOnce + kEllipseAtOnce + kUndo + "shot once.png\n" + kUndo +
                             "shot twice.png\n" + save_as("twice"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "twice");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], kStartCircle);
  EXPECT_EQ(test_support::differing_pixels(read_shot(run, "twice.png"), read_shot(run, "once.png")),
            0);
}

TEST(EditCommands, UndoOnAnEmptyTableChangesNothing) {
  const auto run = run_steps("shot before.png\n" + kUndo + "shot undone.png\n" + save_as("empty"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(saved_records(run, "empty").empty());
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "undone.png"), read_shot(run, "before.png")),
      0);
}

TEST(EditCommands, UndoAfterNewBringsTheDrawingBack) {
  const auto run = run_steps(kCircleAtOnce + "shot circle.png\n" + kNew + kYes + "shot new.png\n" +
                             kUndo + "shot back.png\n" + save_as("back"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(read_shot(run, "new.png").at(419, 239), 0);
  const auto records = saved_records(run, "back");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], kStartCircle);
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "back.png"), read_shot(run, "circle.png")), 0);
}

TEST(EditCommands, UndoAfterADosShellTakesBackTheStepBeforeIt) {
  test_support::RunOptions options;
  options.env = {{"SHELL", "/bin/true"}};
  const auto run = run_steps("shot before.png\n" + kCircleAtOnce + project(4) + "wait 100\n" +
                                 kUndo + "shot undone.png\n" + save_as("shelled"),
                             options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(saved_records(run, "shelled").empty());
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "undone.png"), read_shot(run, "before.png")),
      0);
}

TEST(EditCommands, DeleteRubsOutAlongAHeldDragAndCountsAsRasterWork) {
  // Ring centres every 5 pixels along y = 239 across the circle's right edge.
  std::string path;
  for (int cx = 404; cx <= 434; cx += 5) {
    path += move(cx, 239);
  }
  const auto run =
      run_steps(kGridOff + kCircleAtOnce + "shot circle.png\n" + kDelete + move(404, 239) +
                "press left\nwait 20\n" + path + "release left\nwait 20\n" + move(300, 300) +
                "press right\nwait 20\nrelease right\nwait 100\nshot rubbed.png\n" + kRefresh +
                kDuringMessage + "shot refused.png\n" + kAfterMessage + "shot after.png\n" +
                save_as("rubbed"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto circle = read_shot(run, "circle.png");
  const auto rubbed = read_shot(run, "rubbed.png");
  EXPECT_EQ(circle.at(419, 239), 15);
  EXPECT_EQ(rubbed.at(419, 239), 0);
  EXPECT_EQ(rubbed.at(219, 239), 15);  // the other side was not touched
  // Outside the rings' sweep, x 399..439 and y 234..244, nothing changed.
  const auto outside = [](const support::IndexedPng& image) {
    return count(image, 0, 16, 639, 458, 15) - count(image, 399, 234, 439, 244, 15);
  };
  EXPECT_EQ(outside(rubbed), outside(circle));
  // Refresh is refused (message 3) and the rubbed-out pixels stay.
  EXPECT_TRUE(one_line_message(read_shot(run, "refused.png")));
  EXPECT_EQ(read_shot(run, "after.png").at(419, 239), 0);
  const auto records = saved_records(run, "rubbed");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], kStartCircle);
}

TEST(EditCommands, DeleteIsRefusedWithTheGridShown) {
  const auto run = run_steps("shot before.png\n" + kDelete + kDuringMessage + "shot message.png\n" +
                             kAfterMessage + "shot after.png\n" + kRefresh + kDuringMessage +
                             "shot refresh.png\n");
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(two_line_message(read_shot(run, "message.png")));  // message 1
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "after.png"), read_shot(run, "before.png")), 0);
  // No raster work was counted: Refresh is not refused.
  EXPECT_EQ(count(read_shot(run, "refresh.png"), 100, 200, 400, 300, 3), 0);
}

TEST(EditCommands, DinamicEditingStopsAtTheFirstFill) {
  test_support::RunOptions options;
  // Handles away from the message box: (200, 100), (450, 350) and (500, 100).
  options.files = {{"FILLED.ZBL", file_text(record("c", {200, 0, 100, 0, 0, 0, 40})) +
                                      file_text(record("h", {450, 550, 350, 400, 0, 1, 4})) +
                                      file_text(record("w", {200, 4, 100, 1, 0, 0, 0})) +
                                      file_text(record("e", {500, 40, 100, 20, 0, 360, 0}))}};
  const auto run =
      run_steps(kLoad + kFirstFile + "shot loaded.png\n" + kDinamicEditing + kDuringMessage +
                    "shot message.png\n" + kAfterMessage + "shot after.png\n",
                options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto message = read_shot(run, "message.png");
  // Handles of records 0 and 1, none for the ellipse after the fill.
  EXPECT_EQ(count(message, 195, 95, 205, 95, 1), 11);
  EXPECT_EQ(count(message, 445, 345, 455, 345, 1), 11);
  EXPECT_EQ(count(message, 495, 95, 505, 105, 1), 0);
  EXPECT_EQ(count(message, 0, 16, 639, 458, 13), 0);  // the drawing alone, no grid
  EXPECT_TRUE(two_line_message(message));             // "Impossible to edit a" / "filled image"
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "after.png"), read_shot(run, "loaded.png")), 0);
}

TEST(EditCommands, AnArcsHandleGivesMessageNine) {
  const std::string arc =
      primitives(0) + typed("0") + typed("90") + typed("100") + typed("100") + typed("50");
  const auto run =
      run_steps(arc + "shot drawn.png\n" + kDinamicEditing + move(100, 100) +
                "press left\nwait 100\nrelease left\n" + kDuringMessage + "shot message.png\n" +
                kAfterMessage + "shot after.png\n" + save_as("arc"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(one_line_message(read_shot(run, "message.png")));  // "Not editable vector"
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "after.png"), read_shot(run, "drawn.png")), 0);
  const auto records = saved_records(run, "arc");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], record("a", {100, 0, 100, 0, 0, 90, 50}));
}

// Presses on (fx, fy), drags what it grabbed to (tx, ty), ends the drag with
// the right button and confirms the edited figure with a key.
std::string edit_drag(int fx, int fy, int tx, int ty) {
  return move(fx, fy) + "press left\nwait 100\n" + move(tx, ty) +
         "press right\nwait 20\nrelease left\nwait 20\nrelease right\nwait 20\n" + kKey;
}

TEST(EditCommands, DinamicEditingMovesACircleCentreAndAPointedLinesEndInPlace) {
  const std::string pointed_line =
      primitives(1) + typed("100") + typed("100") + typed("200") + typed("200");
  const auto run = run_steps(kCircleAtOnce + pointed_line + kDinamicEditing +
                             edit_drag(319, 239, 349, 239) + edit_drag(200, 200, 250, 180) +
                             "rclick 600 400\nwait 100\nshot edited.png\n" + save_as("edited"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto records = saved_records(run, "edited");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], record("c", {349, 0, 239, 0, 0, 0, 70}));
  EXPECT_EQ(records[1], record("l", {100, 250, 100, 180, 0, 0, 0}));
  const auto edited = read_shot(run, "edited.png");
  EXPECT_EQ(edited.at(419, 239), 15);
  EXPECT_EQ(edited.at(279, 239), 15);
  EXPECT_NE(edited.at(219, 239), 15);  // the old circle is gone
  EXPECT_EQ(edited.at(250, 180), 15);
  EXPECT_NE(edited.at(200, 200), 15);                // and the old end of the line
  EXPECT_GT(count(edited, 0, 16, 639, 458, 13), 0);  // the grid again
  EXPECT_EQ(count(edited, 0, 16, 639, 458, 1), 0);   // no handle left
}

// The grid's labels are drawn in the 8 x 8 font whatever text the drawing
// replayed last.
TEST(EditCommands, DinamicEditingOfAStrokeFontTextLeavesTheGridLabelsAsTheyWere) {
  const std::string text = primitives(6) + typed("Hello") + typed("1") + typed("1") + typed("4") +
                           move(300, 250) + "rclick 300 250\nwait 100\n";
  const auto run =
      run_steps("shot empty.png\n" + text + kDinamicEditing + edit_drag(300, 250, 330, 260) +
                "rclick 600 400\nwait 100\n" + "shot edited.png\n" + save_as("edited"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_EQ(saved_records(run, "edited").at(0).at(2), "330");  // the text was moved
  const auto empty = read_shot(run, "empty.png");
  const auto edited = read_shot(run, "edited.png");
  int differing = 0;
  for (int py = 16; py < 459; ++py) {
    for (int px = 0; px < 640; ++px) {
      const bool label_band = py < 42 || px < 42;
      differing += label_band && empty.at(px, py) != edited.at(px, py) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(EditCommands, AxisDrawsFourArmsAndRefreshRemovesThem) {
  const auto run = run_steps(kAxis + typed("300") + typed("200") + "shot axes.png\n" + kRefresh +
                             "shot refreshed.png\n" + save_as("axes"));
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto axes = read_shot(run, "axes.png");
  for (const auto& [px, py] :
       {std::pair{610, 200}, {175, 200}, {300, 448}, {300, 25}, {450, 200}}) {
    EXPECT_EQ(axes.at(px, py), 15) << px << "," << py;
  }
  EXPECT_NE(axes.at(611, 200), 15);
  EXPECT_NE(axes.at(174, 200), 15);
  EXPECT_NE(axes.at(300, 24), 15);
  EXPECT_GT(count(axes, 606, 206, 613, 213, 15), 0);  // "X" centred at (610, 210)
  EXPECT_GT(count(axes, 306, 444, 313, 451, 15), 0);  // "Y" centred at (310, 448)
  const auto refreshed = read_shot(run, "refreshed.png");
  EXPECT_EQ(count(refreshed, 0, 16, 639, 458, 15), 0);
  EXPECT_TRUE(saved_records(run, "axes").empty());
}

}  // namespace
