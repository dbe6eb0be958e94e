// The commands that make a record, each through its command code: the code's
// routine runs and stores a record of its own kind, with or without the
// dispatcher; Undo after it gives back exactly the drawing kept at its undo
// point.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "edit_fixture.h"
#include "shell/dispatcher.h"
#include "support/app/value_printers.h"
#include "unit/vector/handle_scripts.h"
#include "vector/drawing.h"
#include "vector/record_fields.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using namespace edit_test;

std::string typed_values(std::initializer_list<int> values) {
  std::string script;
  for (const int v : values) {
    script += typed(std::to_string(v));
  }
  return script;
}

struct FigureCase {
  const char* name;
  int16_t code;
  char kind;
  std::string script;  // what completes the command on a blank DEFAULT grid
};

const std::string kConfirm = handle_scripts::kConfirm;

const FigureCase kFigures[] = {
    {"Arc", 1, kArc, typed_values({0, 90, 300, 200, 50})},
    {"PointedLine", 3, kLine, typed_values({100, 100, 300, 200})},
    {"LineTo", 4, kLineTo, kConfirm},
    {"Circle", 5, kCircle, kConfirm},
    {"Ellipse", 6, kEllipse, kConfirm},
    {"Pieslice", 7, kPieSlice, typed_values({0, 90, 300, 200, 50})},
    {"Text", 8, kText,
     typed("Hi") + typed_values({1, 0, 3}) + "wait 200\n" + handle_scripts::at(400, 300) +
         "press right\nwait 20\nrelease right\nwait 20\n"},
    {"Bar", 10, kBar, kConfirm},
    {"Stuff", 11, kFloodFill, handle_scripts::at(200, 200) + "click 200 200\n"},
    {"PointTo", 18, kPointTo, typed_values({100, 200})},
    {"HandLine", 26, kLine, kConfirm},
    {"BezierCurve", 59, kBezier, kConfirm},
};

std::string case_name(const ::testing::TestParamInfo<FigureCase>& info) {
  return info.param.name;
}

// Pixels that differ above the status area, which the command loop redraws.
int changed_above_status(const test_support::Screen& a, const test_support::Screen& b) {
  int found = 0;
  for (int k = 0; k < 640 * 459; ++k) {
    found += a[k] != b[k] ? 1 : 0;
  }
  return found;
}

class FigureCommand : public EditFixture, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureCommand, ItsCodeRunsItsRoutineWhichStoresItsKind) {
  start(GetParam().script);
  ASSERT_TRUE(command(GetParam().code));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].linea[0], GetParam().kind);
  EXPECT_EQ(drawing.comando[1].linea[0], kFree);
}

// The routine alone, as a tool or a test calls it: the kind is its own.
TEST_P(FigureCommand, ItsRoutineCalledDirectlyStoresItsKind) {
  start(GetParam().script);
  ASSERT_TRUE(run(command_row(GetParam().code).routine));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].linea[0], GetParam().kind);
}

// A circle shown and kept as the undo point, then the command and Undo: the
// drawing is the one kept, compared whole, and what it shows is the drawing
// from before the command (the command may have filled its pending record
// before it marked its undo point).
TEST_P(FigureCommand, UndoAfterItRestoresExactlyTheKeptDrawing) {
  start(GetParam().script);
  put(0, kCircle, 500, 380, 0, 0, 20);
  show_table(1);
  mark_undo_point();
  const Drawing before = drawing;
  const test_support::Screen before_screen = screen();
  ASSERT_TRUE(command(GetParam().code));
  ASSERT_EQ(drawing.cont, 2);
  ASSERT_TRUE(undo_kept_drawing().has_value());
  const Drawing kept = *undo_kept_drawing();
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing, kept);
  Drawing shown = drawing;
  shown.comando[before.cont] = before.comando[before.cont];
  EXPECT_EQ(shown, before);
  EXPECT_EQ(changed_above_status(screen(), before_screen), 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, FigureCommand, ::testing::ValuesIn(kFigures), case_name);

// The commands that mark an undo point and store no record: Undo after each
// gives back the drawing kept at that point, compared whole, and its screen.
struct OtherCase {
  const char* name;
  int16_t code;
  std::string script;
};

// New's box answered "Y" (a fresh press once the command before has ended).
const std::string kYes = "wait 100\nclick 85 115\n";

const OtherCase kOthers[] = {
    {"New", kNewCode, kYes},
    {"Grid", kGridCode, kYes + typed("10") + typed("0")},
    {"Axis", kAxisCode, typed("300") + typed("200")},
    {"Color", kColorCode, typed("4")},
    {"Fill", kFillCode, typed("1")},
    {"Refresh", kRefreshCode, ""},
};

class OtherCommand : public EditFixture, public ::testing::WithParamInterface<OtherCase> {};

TEST_P(OtherCommand, UndoAfterItRestoresExactlyTheKeptDrawing) {
  start(GetParam().script);
  put(0, kCircle, 500, 380, 0, 0, 20);
  show_table(1);
  mark_undo_point();
  ASSERT_TRUE(command(GetParam().code));
  ASSERT_TRUE(undo_kept_drawing().has_value());
  const Drawing kept = *undo_kept_drawing();
  restore_schermo(ptr1);
  const test_support::Screen kept_screen = screen();
  ASSERT_TRUE(command(kUndoCode));
  EXPECT_EQ(drawing, kept);
  EXPECT_EQ(changed_above_status(screen(), kept_screen), 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, OtherCommand, ::testing::ValuesIn(kOthers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
