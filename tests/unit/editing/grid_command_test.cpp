// The Grid command and the Grid Off / Grid On switch, in-process on scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "editing/grid_command.h"
#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "support/platform/scratch.h"
#include "unit/editing/files_test_support.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

constexpr int kGridSwitchCode = 32;
constexpr int kComplementationCode = 38;
constexpr const char* kYes = "click 85 115\n";

class GridCommand : public test_support::ProgramFixture {
 protected:
  // As the command loop leaves things; a press at the very start would be
  // held through the start's mouse reset, so the script begins a little later.
  void begin(const std::string& script) {
    start("wait 10\n" + script);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::setcolor(15);
    files_test::fill_table({files_test::make("c", {320, 0, 240, 0, 0, 0, 60, 0})});
  }

  std::string shot(const std::string& name) const {
    return test_support::scratch_path(name + ".png");
  }
  // Types the answers and takes a screenshot while a message box would be up.
  std::string answers(const std::string& range, const std::string& approximation,
                      const std::string& shot_name) const {
    return std::string(kYes) + "type " + range + "\nkey enter\ntype " + approximation +
           "\nkey enter\nwait 1500\nshot " + shot(shot_name) + "\n";
  }

  void must_run(void (*routine)()) {
    ASSERT_TRUE(run(routine)) << "the command waited for more input than the script gave";
  }

  // What the command loop does before the next command.
  static void between_passes() {
    salva_schermo(ptr);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
  }

  // Grid-coloured pixels of the drawing area.
  static int grid_pixels() { return test_support::count_colour(42, 42, 618, 452, 13); }
};

TEST_F(GridCommand, Range201IsRefusedAfterTheDrawingWasCleared) {
  begin(std::string(kYes) + "type 201\nkey enter\nwait 1500\nshot " + shot("201") + "\n");
  must_run(griglia);
  EXPECT_TRUE(files_test::shot_shows_message(shot("201"), "Grid level too high", nullptr));
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.comando[0].linea[0], '*');
  EXPECT_EQ(drawing.gridx, 1);
  EXPECT_EQ(drawing.approx, 0);
}

TEST_F(GridCommand, RangesAndApproximationsTheConversionsCannotUseAreRefused) {
  const struct {
    const char* range;
    const char* approximation;
  } cases[] = {
      {"0", "0"},    {"-5", "0"},   {"abc", "0"},  {"65737", "0"},  // 65737 is 201 in 16 bits
      {"10", "-43"}, {"10", "-44"}, {"200", "-2"}, {"200", "32767"}, {"1", "-432"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.range << " " << c.approximation);
    begin(answers(c.range, c.approximation, "refused"));
    drawing.gridx = 5;
    drawing.approx = 1;
    must_run(griglia);
    EXPECT_TRUE(files_test::shot_shows_message(shot("refused"), "Grid level too high", nullptr));
    EXPECT_EQ(drawing.gridx, 5);
    EXPECT_EQ(drawing.approx, 1);
    EXPECT_EQ(drawing.cont, 0);
  }
}

TEST_F(GridCommand, Range10DrawsItsLinesAndCaption) {
  begin(answers("10", "0", "ten"));
  drawing.flag = 0;
  must_run(griglia);
  EXPECT_EQ(drawing.gridx, 10);
  EXPECT_EQ(drawing.approx, 0);
  EXPECT_EQ(drawing.flag, 1);
  EXPECT_STREQ(drawing.griglie, "10*10");
  EXPECT_EQ(drawing.cont, 0);
  for (const int column : {42, 262, 482}) {
    EXPECT_EQ(at(column, 300), 13u) << column;
  }
  EXPECT_EQ(at(74, 300), 0u);  // no DEFAULT line
  EXPECT_EQ(at(306, 300), 0u);
  EXPECT_EQ(at(300, 257), 13u);  // the row at 42 + 5 * 43
}

TEST_F(GridCommand, ApproximationIsStoredWithRangeOne) {
  begin(answers("1", "5", "one"));
  drawing.gridx = 10;
  must_run(griglia);
  EXPECT_EQ(drawing.gridx, 1);
  EXPECT_EQ(drawing.approx, 5);
  EXPECT_STREQ(drawing.griglie, "DEFAULT");
  EXPECT_EQ(x_pos(123), 123);
}

TEST_F(GridCommand, DecliningNewChangesNothing) {
  begin("click 125 115\ntype 10\nkey enter\ntype 0\nkey enter\n");
  must_run(griglia);
  EXPECT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.gridx, 1);
}

TEST_F(GridCommand, GridOffThenRasterWorkThenGridOnIsRefused) {
  begin("wait 1500\nshot " + shot("on_refused") + "\n");
  dispatch(kGridSwitchCode);  // Grid Off
  EXPECT_EQ(drawing.flag, 0);
  EXPECT_EQ(grid_pixels(), 0);
  EXPECT_EQ(at(380, 240), 15u);  // the circle, drawn again alone
  between_passes();
  dispatch(kComplementationCode);  // a raster change: the circle turns to colour 0
  ASSERT_EQ(drawing.bitwork, 1);
  EXPECT_EQ(at(380, 240), 0u);
  between_passes();
  ASSERT_TRUE(run([] { dispatch(kGridSwitchCode); }));
  EXPECT_TRUE(files_test::shot_shows_message(shot("on_refused"), "Operation not alowed", nullptr));
  EXPECT_EQ(drawing.flag, 0);
  EXPECT_EQ(grid_pixels(), 0);
  EXPECT_EQ(at(380, 240), 0u);  // the raster work stays on the screen
}

TEST_F(GridCommand, GridOnDrawsTheGridAndTheDrawing) {
  begin("");
  grid_switch();
  ASSERT_EQ(drawing.flag, 0);
  grid_switch();
  EXPECT_EQ(drawing.flag, 1);
  EXPECT_GT(grid_pixels(), 1000);
  EXPECT_EQ(at(380, 240), 15u);
  EXPECT_STREQ(drawing.griglie, "DEFAULT");
}

}  // namespace
