// Save as.., Load and New run in-process on scripts, in a scratch directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "editing/new_drawing.h"
#include "editing/save_load.h"
#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "support/platform/scratch.h"
#include "unit/editing/files_test_support.h"
#include "vector/drawing.h"
#include "vector/drawing_files.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"

using namespace zorbel;

namespace {

using files_test::every_kind;
using files_test::expect_same;
using files_test::fill_table;
using files_test::make;
using files_test::shot_shows_message;

// A screenshot taken while a message box is up: the box shows from about
// 0.5 s to 3.5 s after the command met the fault.
const char kDuringMessage[] = "wait 1500\nshot ";

class DrawingFiles : public test_support::ProgramFixture {
 protected:
  // The program before a command, as the command loop leaves it: left/top
  // text, the empty fill. A press at the very start would be held through the
  // start's mouse reset, so the script begins a little later.
  void start(const std::string& script) {
    ProgramFixture::start("wait 10\n" + script);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::setcolor(15);
  }

  std::string shot(const std::string& name) const {
    return test_support::scratch_path(name + ".png");
  }

  void must_run(void (*routine)()) {
    ASSERT_TRUE(run(routine)) << "the command waited for more input than the script gave";
  }

  files_test::ScratchDirectory dir_;
};

// A table that must come through a failed command untouched.
std::vector<comando_rec> three_objects() {
  return {make("c", {300, 0, 200, 0, 0, 0, 40, 0}), make("l", {50, 400, 60, 300, 0, 0, 0, 0}),
          make("x", {0, 100, 0, 100, 1, 0, 0, 0}, "KEEP")};
}

void expect_table(const std::vector<comando_rec>& records) {
  ASSERT_EQ(drawing.cont, static_cast<int16_t>(records.size()));
  for (size_t k = 0; k < records.size(); ++k) {
    expect_same(drawing.comando[k], records[k], static_cast<int>(k));
  }
}

// ---- Save as.. then Load ----------------------------------------------------

TEST_F(DrawingFiles, SaveAsThenLoadGivesBackEveryKind) {
  start("type T1\nkey enter\nwait 100\nclick 319 50\n");
  const std::vector<comando_rec> records = every_kind();
  fill_table(records);
  drawing.gridx = 10;
  drawing.approx = 2;
  must_run(save_as_command);
  expect_table(records);  // saving leaves the table alone
  EXPECT_STREQ(current_file.file, "T1");
  EXPECT_EQ(dir_.get("T1.zbl"),
            drawing_files::zbl_text(records.data(), static_cast<int>(records.size())));
  EXPECT_EQ(dir_.get("T1.grd"), "10\r\n2\r\n");

  free_all_records(drawing);
  drawing.gridx = 1;
  drawing.approx = 0;
  drawing.bitwork = 3;
  must_run([] { load_command(0, 0); });
  expect_table(records);
  EXPECT_EQ(drawing.gridx, 10);
  EXPECT_EQ(drawing.approx, 2);
  EXPECT_EQ(drawing.bitwork, 0);
}

TEST_F(DrawingFiles, EmptyTableSavesZeroBytesAndLoadsAsEmpty) {
  start("type empty\nkey enter\nwait 100\nclick 319 50\n");
  must_run(save_as_command);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"empty.grd", "empty.zbl"}));
  EXPECT_EQ(dir_.get("empty.zbl"), "");
  EXPECT_EQ(dir_.get("empty.grd"), "1\r\n0\r\n");
  fill_table(three_objects());
  must_run([] { load_command(0, 0); });
  EXPECT_EQ(drawing.cont, 0);
}

TEST_F(DrawingFiles, SavingTwiceWritesTheSameFiles) {
  start("type twice\nkey enter\ntype twice\nkey enter\n");
  fill_table(every_kind());
  must_run(save_as_command);
  const std::string first = dir_.get("twice.zbl");
  must_run(save_as_command);
  EXPECT_EQ(dir_.get("twice.zbl"), first);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"twice.grd", "twice.zbl"}));
}

TEST_F(DrawingFiles, SaveAsTakesTheFirstWordAndAnEmptyAnswerKeepsTheName) {
  start("type  pic2 and more\nkey enter\nkey enter\n");
  fill_table(three_objects());
  must_run(save_as_command);
  EXPECT_STREQ(current_file.file, "pic2");
  dir_.put("pic2.zbl", "old");
  must_run(save_as_command);  // Enter alone: the same name again
  EXPECT_EQ(dir_.get("pic2.zbl"), drawing_files::zbl_text(drawing.comando, 3));
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"pic2.grd", "pic2.zbl"}));
}

TEST_F(DrawingFiles, SaveAsReplacesAFileWhoseNameDiffersOnlyInCase) {
  start("type T1\nkey enter\n");
  dir_.put("t1.zbl", "old drawing");
  dir_.put("t1.GRD", "old grid");
  fill_table(three_objects());
  must_run(save_as_command);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"t1.GRD", "t1.zbl"}));
  EXPECT_EQ(dir_.get("t1.zbl"), drawing_files::zbl_text(drawing.comando, 3));
  EXPECT_EQ(dir_.get("t1.GRD"), "1\r\n0\r\n");
}

// ---- Save as.. refusals -------------------------------------------------------

TEST_F(DrawingFiles, SaveAsRefusesANameOfMoreThanEightCharacters) {
  start(std::string("type ABCDEFGHI\nkey enter\n") + kDuringMessage + shot("long"));
  fill_table(three_objects());
  must_run(save_as_command);
  EXPECT_TRUE(shot_shows_message(shot("long"), "Max 8 Carachters", nullptr));
  EXPECT_TRUE(dir_.names().empty());
  EXPECT_STREQ(current_file.file, "ABCDEFGHI");
  expect_table(three_objects());
}

TEST_F(DrawingFiles, SaveAsRefusesNamesThatLeaveTheDirectoryOrAreNoFileName) {
  const char* const names[] = {"a/b", "..", "../zq7", "/zq7", "a.b",
                               "x*",  "q?", "a\\b",   "c:x",  "<>"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    start(std::string("type ") + name + "\nkey enter\n" + kDuringMessage + shot("refused"));
    fill_table(three_objects());
    must_run(save_as_command);
    EXPECT_TRUE(shot_shows_message(shot("refused"), "Error during data insertin", nullptr));
    EXPECT_TRUE(dir_.names().empty());
    EXPECT_FALSE(files_test::fs::exists(dir_.path().parent_path() / "zq7.zbl"));
    EXPECT_FALSE(files_test::fs::exists("/zq7.zbl"));
  }
}

TEST(BaseNames, AllowedAndRefused) {
  for (const char* good : {"", "A", "t1", "ABCDEFGH", "my_pic-2", "{x}~!#$%", "(a)&'@^`"}) {
    EXPECT_EQ(base_name_refusal(good), 0) << good;
  }
  for (const char* bad : {"a b", "a\tb", "a;b", "a,b", "a+b", "a=b", "a[b]", "a|b", "a\"b", "\x7f",
                          "\x01", "\xe9t\xe9"}) {
    EXPECT_EQ(base_name_refusal(bad), 2) << bad;
  }
  EXPECT_EQ(base_name_refusal("ABCDEFGHI"), 5);
  EXPECT_EQ(base_name_refusal("../../etc/x"), 5);
}

// ---- Save as.. that cannot write ------------------------------------------------

TEST_F(DrawingFiles, SaveThatCannotPlaceTheGridFileKeepsTheOldPair) {
  // A directory where the grid file should go: the drawing file is written
  // first, and must be put back when the grid file cannot follow it.
  start(std::string("type old\nkey enter\n") + kDuringMessage + shot("blocked"));
  dir_.put("old.zbl", "OLD DRAWING");
  files_test::fs::create_directory(dir_.path() / "old.grd");
  fill_table(three_objects());
  must_run(save_as_command);
  EXPECT_TRUE(shot_shows_message(shot("blocked"), "File not found", nullptr));
  EXPECT_EQ(dir_.get("old.zbl"), "OLD DRAWING");
  EXPECT_TRUE(files_test::fs::is_directory(dir_.path() / "old.grd"));
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"old.grd", "old.zbl"}));  // no temporaries
}

TEST_F(DrawingFiles, SaveThatCannotPlaceTheGridFileLeavesNoNewDrawingFile) {
  start("type fresh\nkey enter\n");
  files_test::fs::create_directory(dir_.path() / "fresh.grd");
  fill_table(three_objects());
  must_run(save_as_command);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"fresh.grd"}));
}

TEST_F(DrawingFiles, SaveIntoAReadOnlyDirectoryKeepsTheOldFiles) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root: permission bits do not stop writes (the grid-file-is-a-"
                    "directory cases cover the failed save)";
  }
  start(std::string("type ro\nkey enter\n") + kDuringMessage + shot("readonly"));
  dir_.put("ro.zbl", "OLD DRAWING");
  dir_.put("ro.grd", "5\r\n0\r\n");
  chmod(dir_.path().c_str(), 0555);
  fill_table(three_objects());
  must_run(save_as_command);
  chmod(dir_.path().c_str(), 0755);
  EXPECT_TRUE(shot_shows_message(shot("readonly"), "File not found", nullptr));
  EXPECT_EQ(dir_.get("ro.zbl"), "OLD DRAWING");
  EXPECT_EQ(dir_.get("ro.grd"), "5\r\n0\r\n");
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"ro.grd", "ro.zbl"}));
}

// ---- Load ------------------------------------------------------------------------

const char kCircleAndText[] =
    "c\r\n10\r\n0\r\n8\r\n0\r\n0\r\n0\r\n3\r\n0\r\n*\r\n"
    "x\r\n0\r\n12\r\n0\r\n9\r\n1\r\n0\r\n0\r\n0\r\nWORD\r\n";

TEST_F(DrawingFiles, LoadReadsTheCircleAndTextExampleAndDrawsIt) {
  start("click 319 50\n");
  dir_.put("ex.zbl", kCircleAndText);
  dir_.put("ex.grd", "1\r\n0\r\n");
  drawing.comando[5] = make("l", {1, 2, 3, 4, 0, 0, 0, 0});
  must_run([] { load_command(0, 0); });
  ASSERT_EQ(drawing.cont, 2);
  expect_same(drawing.comando[0], make("c", {10, 0, 8, 0, 0, 0, 3, 0}), 0);
  expect_same(drawing.comando[1], make("x", {0, 12, 0, 9, 1, 0, 0, 0}, "WORD"), 1);
  expect_same(drawing.comando[5], make("l", {1, 2, 3, 4, 0, 0, 0, 0}), 5);  // later records stay
  EXPECT_EQ(at(13, 8), 15u);  // the circle's right end, drawn by view
}

TEST_F(DrawingFiles, LoadKeepsTheLastBlockOfAFileWithoutItsLastLineEnd) {
  start("click 319 50\n");
  std::string text = kCircleAndText;
  text.resize(text.size() - 2);
  dir_.put("cut.zbl", text);
  must_run([] { load_command(0, 0); });
  ASSERT_EQ(drawing.cont, 2);
  EXPECT_STREQ(drawing.comando[1].text, "WORD");
}

TEST_F(DrawingFiles, LoadReadsLfOnlyAndBlankSeparatedFilesAlike) {
  const char* const texts[] = {
      "c\n10\n0\n8\n0\n0\n0\n3\n0\n*\nx\n0\n12\n0\n9\n1\n0\n0\n0\nWORD\n",
      "c 10 0 8 0 0 0 3 0 *\r\nx 0 12 0 9 1 0 0 0 WORD",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    start("click 319 50\n");
    dir_.put("alike.zbl", text);
    must_run([] { load_command(0, 0); });
    ASSERT_EQ(drawing.cont, 2);
    expect_same(drawing.comando[0], make("c", {10, 0, 8, 0, 0, 0, 3, 0}), 0);
    expect_same(drawing.comando[1], make("x", {0, 12, 0, 9, 1, 0, 0, 0}, "WORD"), 1);
  }
}

TEST_F(DrawingFiles, LoadWithoutAGridFileUsesTheDefaultGrid) {
  start("click 319 50\n");
  dir_.put("nogrid.zbl", kCircleAndText);
  drawing.gridx = 10;
  drawing.approx = 3;
  must_run([] { load_command(0, 0); });
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.gridx, 1);
  EXPECT_EQ(drawing.approx, 0);
}

TEST_F(DrawingFiles, LoadFindsTheGridFileWhateverItsLetterCase) {
  start("click 319 50\n");
  dir_.put("Pic.ZBL", kCircleAndText);
  dir_.put("PIC.grd", "10\r\n1\r\n");
  must_run([] { load_command(0, 0); });
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(drawing.gridx, 10);
  EXPECT_EQ(drawing.approx, 1);
}

TEST_F(DrawingFiles, LoadOfMoreThanAHundredBlocksKeepsTheFirstHundred) {
  start(std::string("click 319 50\n") + kDuringMessage + shot("full"));
  std::string text;
  for (int k = 0; k < 130; ++k) {
    text += "c\r\n" + std::to_string(k) + "\r\n0\r\n100\r\n0\r\n0\r\n0\r\n5\r\n0\r\n*\r\n";
  }
  dir_.put("many.zbl", text);
  must_run([] { load_command(0, 0); });
  EXPECT_TRUE(shot_shows_message(shot("full"), "Vector database is full", nullptr));
  ASSERT_EQ(drawing.cont, 100);
  EXPECT_EQ(drawing.comando[99].x1, 99);
}

// A bad file leaves the table, cont, the grid and bitwork as they were.
struct BadLoad {
  const char* name;
  const char* zbl;
  const char* grd;  // nullptr: no grid file
  const char* first_line;
  const char* second_line;
};

class BadLoads : public DrawingFiles, public ::testing::WithParamInterface<BadLoad> {};

TEST_P(BadLoads, ShowTheirMessageAndChangeNothing) {
  const BadLoad& c = GetParam();
  start(std::string("click 319 50\n") + kDuringMessage + shot(c.name));
  dir_.put("bad.zbl", c.zbl);
  if (c.grd != nullptr) {
    dir_.put("bad.grd", c.grd);
  }
  fill_table(three_objects());
  drawing.gridx = 5;
  drawing.approx = 1;
  drawing.bitwork = 2;
  must_run([] { load_command(0, 0); });
  EXPECT_TRUE(shot_shows_message(shot(c.name), c.first_line, c.second_line));
  expect_table(three_objects());
  EXPECT_EQ(drawing.gridx, 5);
  EXPECT_EQ(drawing.approx, 1);
  EXPECT_EQ(drawing.bitwork, 2);
}

const char kData[] = "Error during data insertin";
const char kGrid1[] = "File not found or grid";
const char kGrid2[] = "is not alowed";

INSTANTIATE_TEST_SUITE_P(
    Load, BadLoads,
    ::testing::Values(
        BadLoad{"not_a_number", "c 10 0 8 ten 0 0 3 0 *\r\n", "1\r\n0\r\n", kData, nullptr},
        BadLoad{"cut_block", "c 10 0 8 0 0 0 3 0 *\r\nx 0 12 0", "1\r\n0\r\n", kData, nullptr},
        BadLoad{"grid_empty", kCircleAndText, "", kGrid1, kGrid2},
        BadLoad{"grid_word", kCircleAndText, "ten\r\n0\r\n", kGrid1, kGrid2},
        BadLoad{"grid_zero", kCircleAndText, "0\r\n0\r\n", kGrid1, kGrid2},
        BadLoad{"grid_201", kCircleAndText, "201\r\n0\r\n", kGrid1, kGrid2},
        BadLoad{"grid_step_zero", kCircleAndText, "10\r\n-43\r\n", kGrid1, kGrid2},
        BadLoad{"grid_one_number", kCircleAndText, "10\r\n", kGrid1, kGrid2}),
    [](const ::testing::TestParamInfo<BadLoad>& info) { return std::string(info.param.name); });

TEST_F(DrawingFiles, LoadWithNoChoiceChangesNothing) {
  start("click 600 400\n");
  dir_.put("some.zbl", kCircleAndText);
  fill_table(three_objects());
  const test_support::Screen before = screen();
  must_run([] { load_command(0, 0); });
  expect_table(three_objects());
  EXPECT_EQ(test_support::differing_pixels(screen(), before), 0);
}

// ---- The picker -------------------------------------------------------------------

TEST_F(DrawingFiles, PickerHitZonesAreStrict) {
  dir_.put("a.zbl", "");
  dir_.put("b.zbl", "");
  dir_.put("c.bmp", "");
  const struct {
    int x;
    int y;
    int16_t row;
  } clicks[] = {
      {319, 50, 0}, {220, 50, 0},  {418, 50, 0},  {219, 50, 90},  {419, 50, 90}, {319, 46, 0},
      {319, 54, 0}, {319, 45, 90}, {319, 55, 90}, {319, 57, 90},  {319, 61, 1},  {319, 65, 1},
      {319, 69, 1}, {319, 70, 90}, {319, 80, 90}, {100, 100, 90},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    start("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
    int16_t row = -1;
    ASSERT_TRUE(run([&] { row = file_picker("*.zbl", 319, 239); }));
    EXPECT_EQ(row, c.row);
    if (row == 1) {
      EXPECT_EQ(picked_file(row), "b.zbl");
    }
  }
  EXPECT_STREQ(picker_panel.direttorio[0].nome, "a.zbl          ");
  EXPECT_EQ(picker_panel.direttorio[1].posizione_x, 319);
  EXPECT_EQ(picker_panel.direttorio[1].posizione_y, 65);
}

TEST_F(DrawingFiles, PickerWithNoFileDrawsAnEmptyPanel) {
  start("click 319 50\n");
  int16_t row = -1;
  ASSERT_TRUE(run([&] { row = file_picker("*.zbl", 319, 239); }));
  EXPECT_EQ(row, 90);
  EXPECT_EQ(at(219, 50), 3u);  // left side of the frame, 40 to 60
  EXPECT_EQ(at(419, 60), 3u);
  EXPECT_EQ(at(300, 60), 3u);  // the bottom
  EXPECT_EQ(test_support::count_colour(220, 41, 418, 59, 3), 0);
}

TEST_F(DrawingFiles, PickerPagesThroughMoreThanTwentyFiles) {
  for (int k = 0; k < 45; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "f%02d.zbl", k);
    dir_.put(name, "");
  }
  // Row 19 shows the next files: 0-18, 19-37, 38-44, then the first again.
  const struct {
    const char* script;
    const char* chosen;
  } cases[] = {
      {"click 319 320\n", "f18.zbl"},
      {"click 319 335\nclick 319 50\n", "f19.zbl"},
      {"click 319 335\nclick 319 335\nclick 319 140\n", "f44.zbl"},
      {"click 319 335\nclick 319 335\nclick 319 155\nclick 319 65\n", "f01.zbl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    start(c.script);
    int16_t row = -1;
    ASSERT_TRUE(run([&] { row = file_picker("*.zbl", 319, 239); }));
    ASSERT_NE(row, 90);
    EXPECT_EQ(picked_file(row), c.chosen);
  }
}

TEST_F(DrawingFiles, PickerPageReplacesTheLongerPanelBeforeIt) {
  for (int k = 0; k < 25; ++k) {
    dir_.put(std::string("p").append(std::to_string(100 + k)).append(".zbl"), "");
  }
  start("click 319 335\nwait 50\nshot " + shot("page2") + "\nclick 600 400\n");
  const test_support::Screen before = screen();
  ASSERT_TRUE(run([] { file_picker("*.zbl", 319, 239); }));
  // The second page has 6 files and the "more" row: nothing of the first page
  // is left below its bottom at 50 + 15 * 6 + 10 = 150.
  support::IndexedPng png;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(shot("page2"), &png, &error)) << error;
  for (int py = 152; py < 460; ++py) {
    for (int px = 200; px < 440; ++px) {
      ASSERT_EQ(png.at(px, py), before[static_cast<size_t>(py) * 640 + px]) << px << "," << py;
    }
  }
}

// ---- New --------------------------------------------------------------------------

TEST_F(DrawingFiles, NewOnYesFreesEveryRecordAndKeepsTheGrid) {
  start("click 85 115\n");
  fill_table(every_kind());
  drawing.comando[50] = make("c", {1, 1, 1, 1, 1, 1, 1, 1}, "old");
  drawing.x = 7;
  drawing.y = 9;
  drawing.bitwork = 4;
  drawing.gridx = 10;
  drawing.approx = 1;
  must_run(novo);
  EXPECT_EQ(drawing.cont, 0);
  for (int k = 0; k < kRecordCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(drawing.comando[k].linea[0], '*');
    EXPECT_EQ(drawing.comando[k].text[0], '*');
    EXPECT_EQ(drawing.comando[k].x1 | drawing.comando[k].x2 | drawing.comando[k].y1 |
                  drawing.comando[k].y2 | drawing.comando[k].pangolo | drawing.comando[k].fangolo |
                  drawing.comando[k].raggio | drawing.comando[k].curv,
              0);
  }
  EXPECT_EQ(drawing.x, 0);
  EXPECT_EQ(drawing.y, 0);
  EXPECT_EQ(drawing.bitwork, 0);
  EXPECT_EQ(drawing.gridx, 10);
  EXPECT_EQ(drawing.approx, 1);
  EXPECT_EQ(at(262, 300), 13u);  // the grid of range 10, drawn again
  EXPECT_EQ(at(74, 300), 0u);    // and not the DEFAULT one
}

TEST_F(DrawingFiles, NewOnlyAPressStrictlyInsideYIsYes) {
  for (const char* click : {"click 70 115", "click 100 115", "click 85 100", "click 85 130",
                            "click 125 115", "click 300 300"}) {
    SCOPED_TRACE(click);
    start(std::string(click) + "\n");
    fill_table(three_objects());
    drawing.bitwork = 1;
    const test_support::Screen before = screen();
    must_run(novo);
    expect_table(three_objects());
    EXPECT_EQ(drawing.bitwork, 1);
    EXPECT_EQ(test_support::differing_pixels(screen(), before), 0);
  }
  start("click 71 101\n");
  fill_table(three_objects());
  must_run(novo);
  EXPECT_EQ(drawing.cont, 0);
}

TEST_F(DrawingFiles, NewDrawsItsBox) {
  start("wait 20\nshot " + shot("newbox") + "\nclick 300 300\n");
  must_run(novo);
  support::IndexedPng png;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(shot("newbox"), &png, &error)) << error;
  EXPECT_EQ(png.at(200, 180), 15);  // the white panel
  EXPECT_EQ(png.at(50, 50), 15);
  int dark_in_text = 0;
  for (int py = 60; py < 78; ++py) {
    for (int px = 55; px < 360; ++px) {
      dark_in_text += png.at(px, py) == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(dark_in_text, 300);  // two lines of text in colour 0
}

}  // namespace
