#include "shell/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/host/host.h"
#include "shell/menus.h"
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

constexpr uint64_t kMessageTime = 3500;  // beep and three seconds

void fill_table_for_box(int16_t count) {
  for (int16_t k = 0; k < count; ++k) {
    drawing.comando[k].linea[0] = 'q';
  }
  drawing.cont = count;
}

class Dispatcher : public test_support::ProgramFixture {
 protected:
  // Runs one command; the time it took on the program's clock.
  uint64_t timed_dispatch(int16_t code) {
    const uint64_t before = host::now_ms();
    run([code] { dispatch(code); });
    return host::now_ms() - before;
  }
  static void fill_table(int16_t count) {
    for (int16_t k = 0; k < count; ++k) {
      drawing.comando[k].linea[0] = 'q';  // a kind that draws nothing
    }
    drawing.cont = count;
  }
};

TEST_F(Dispatcher, ADrawingCommandWritesNoKindBeforeItStoresItsRecord) {
  start();
  run([] { dispatch(3); });  // Pointed Line, ended by the script in its prompts
  EXPECT_EQ(drawing.comando[0].linea[0], '*');
  EXPECT_EQ(command_loop.temp4, 'l');
}

TEST_F(Dispatcher, AFullTableRefusesNewObjectsBeforeTheStamp) {
  start();
  fill_table(kTableFull);
  const auto clean = screen();
  for (const int16_t code : {1, 3, 4, 5, 6, 7, 8, 10, 11, 18, 26, 59}) {
    EXPECT_GE(timed_dispatch(code), kMessageTime) << code;
    EXPECT_EQ(drawing.comando[kTableFull].linea[0], '*') << code;
    EXPECT_EQ(drawing.cont, kTableFull);
  }
  EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0);
}

TEST_F(Dispatcher, BelowTheLimitObjectsAreStillAccepted) {
  start();
  fill_table(kTableFull - 1);
  EXPECT_LT(timed_dispatch(5), kMessageTime);
}

TEST_F(Dispatcher, AFullerTableIsNeverWrittenPastItsEnd) {
  start();
  fill_table(kRecordCount);
  EXPECT_LT(timed_dispatch(28), kMessageTime);         // Refresh still runs
  EXPECT_LT(timed_dispatch(16), kMessageTime + 1000);  // View stamps nothing past the end
  EXPECT_EQ(drawing.cont, kRecordCount);
}

TEST_F(Dispatcher, RasterWorkRefusesTheRedrawingCommands) {
  for (const int16_t code : {28, 16, 2}) {
    start();
    drawing.bitwork = 1;
    bgi::circle(300, 300, 40);  // raster work on the screen, not in ptr
    salva_schermo(ptr);
    const auto clean = screen();
    EXPECT_GE(timed_dispatch(code), kMessageTime) << code;
    EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0) << code;
  }
}

TEST_F(Dispatcher, GridOnIsRefusedAfterRasterWorkButGridOffIsNot) {
  start();
  drawing.bitwork = 1;
  drawing.flag = 0;
  EXPECT_GE(timed_dispatch(32), kMessageTime);
  EXPECT_EQ(drawing.flag, 0);
  start();
  drawing.bitwork = 1;
  drawing.flag = 1;
  EXPECT_LT(timed_dispatch(32), kMessageTime);
}

TEST_F(Dispatcher, RasterCommandsNeedTheGridHidden) {
  start();
  for (const int16_t code : {34, 35, 38, 40, 41, 42, 43, 56}) {
    EXPECT_GE(timed_dispatch(code), kMessageTime) << code;
    EXPECT_EQ(drawing.bitwork, 0) << code;
  }
}

TEST_F(Dispatcher, NothingHitRunsNothing) {
  start();
  const auto clean = screen();
  EXPECT_LT(timed_dispatch(90), 10u);
  EXPECT_EQ(command_loop.temp4, '9');
  EXPECT_EQ(drawing.comando[0].linea[0], '*');
  // The status area is blanked and nothing else changes.
  auto expected = clean;
  std::fill(expected.begin() + 459 * 640, expected.end(), 0);
  EXPECT_EQ(test_support::differing_pixels(screen(), expected), 0);
}

TEST_F(Dispatcher, UndoOnAnEmptyTableLeavesTheCountAtZero) {
  start();
  run([] { dispatch(20); });
  EXPECT_EQ(drawing.cont, 0);
}

TEST_F(Dispatcher, FastMenuSwitch) {
  start();
  command_loop.velox = 1;
  bgi::setfillstyle(bgi::SOLID_FILL, 6);
  bgi::bar(600, 0, 639, 479);
  salva_schermo(ptr);
  dispatch(58);
  EXPECT_EQ(command_loop.velox, 0);
  EXPECT_EQ(test_support::count_colour(620, 42, 639, 400, 0), 20 * 359);
  EXPECT_EQ(at(619, 100), 6u);
  EXPECT_EQ(at(630, 41), 6u);
  EXPECT_EQ(at(630, 401), 6u);
  dispatch(58);
  EXPECT_EQ(command_loop.velox, 1);
}

TEST_F(Dispatcher, FastDesignSwitch) {
  start();
  dispatch(60);
  EXPECT_EQ(settings.fast, 0);
  dispatch(60);
  EXPECT_EQ(settings.fast, 1);
}

TEST_F(Dispatcher, RefreshRedrawsGridAndDrawingAndKeepsTheOldScreenForUndo) {
  start();
  drawing.comando[0].linea[0] = 'c';
  drawing.comando[0].x1 = 200;
  drawing.comando[0].y1 = 200;
  drawing.comando[0].raggio = 30;
  drawing.cont = 1;
  bgi::setfillstyle(bgi::SOLID_FILL, 5);
  bgi::bar(300, 300, 320, 320);
  salva_schermo(ptr);
  const auto before = screen();
  dispatch(28);
  EXPECT_EQ(at(310, 310), 0u);
  EXPECT_EQ(at(230, 200), 15u);
  EXPECT_EQ(at(42, 100), 13u);
  const auto refreshed = screen();
  restore_schermo(ptr1);
  EXPECT_EQ(test_support::differing_pixels(screen(), before), 0);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), refreshed), 0);
}

TEST_F(Dispatcher, ViewShowsTheDrawingAloneUntilAClick) {
  const std::string shot = test_support::scratch_path("core_view_alone.png");
  start("wait 100\nshot " + shot + "\nclick 5 5\n");
  drawing.comando[0].linea[0] = 'c';
  drawing.comando[0].x1 = 200;
  drawing.comando[0].y1 = 200;
  drawing.comando[0].raggio = 30;
  drawing.cont = 1;
  const auto clean = screen();
  EXPECT_TRUE(run([] { dispatch(16); }));
  EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0);
  EXPECT_EQ(drawing.comando[1].linea[0], '*');  // View stores nothing
  support::IndexedPng alone;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(shot, &alone, &error)) << error;
  EXPECT_EQ(alone.at(230, 200), 15);
  EXPECT_EQ(alone.at(42, 100), 0);  // no grid
  EXPECT_EQ(alone.at(20, 469), 0);  // no status bar
}

// The paths that do not end the process: Quit's "N", and every click but "Y"
// in the close request's box.
struct Cancel {
  const char* name;
  void (*command)();
  int16_t objects;
  int16_t raster_work;
  const char* click;
};

class Cancelling : public test_support::ProgramFixture,
                   public ::testing::WithParamInterface<Cancel> {};

TEST_P(Cancelling, PutsTheCleanScreenBack) {
  const Cancel& c = GetParam();
  start(std::string("wait 50\n") + c.click + "\n");
  fill_table_for_box(c.objects);
  drawing.bitwork = c.raster_work;
  const auto clean = screen();
  EXPECT_TRUE(run(c.command)) << c.name;
  EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Cancelling,
    ::testing::Values(Cancel{"QuitN", quit_command, 1, 0, "click 85 115"},
                      Cancel{"QuitNCorner", quit_command, 1, 0, "click 71 129"},
                      Cancel{"CloseElsewhere", close_request_command, 1, 0, "click 300 300"},
                      Cancel{"CloseN", close_request_command, 1, 0, "click 85 115"},
                      Cancel{"CloseNextToY", close_request_command, 1, 0, "click 140 115"},
                      Cancel{"CloseRasterWork", close_request_command, 0, 1, "click 300 300"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
