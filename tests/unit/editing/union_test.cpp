// Union runs in-process on scripts, in a scratch directory holding the drawings.
#include "editing/union.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "unit/editing/files_test_support.h"
#include "vector/drawing.h"
#include "vector/drawing_files.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"

namespace {

using namespace zorbel;
using files_test::every_kind;
using files_test::expect_same;
using files_test::fill_table;
using files_test::make;
using files_test::shot_shows_message;

std::string zbl(const std::vector<comando_rec>& records) {
  return drawing_files::zbl_text(records.data(), static_cast<int>(records.size()));
}

// n lines, each its own, so a table of them shows where every record went.
std::vector<comando_rec> lines(int n, int16_t first_y) {
  std::vector<comando_rec> out;
  for (int k = 0; k < n; ++k) {
    out.push_back(make("l", {10, 200, static_cast<int16_t>(first_y + k),
                             static_cast<int16_t>(first_y + k), 0, 0, 0, 0}));
  }
  return out;
}

std::vector<unsigned char> store_bytes(void* const* store) {
  const uint32_t size = band_buffer_size();
  std::vector<unsigned char> bytes;
  for (int k = 0; k < kBands; ++k) {
    const auto* band = static_cast<const unsigned char*>(store[k]);
    bytes.insert(bytes.end(), band, band + size);
  }
  return bytes;
}

class Union : public test_support::ProgramFixture {
 protected:
  // The two answers, then a screenshot while a message box would be up.
  // The program before a command, as the command loop leaves it: left/top
  // text, the empty fill.
  void begin(const std::string& script) {
    ProgramFixture::start("wait 10\n" + script);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::setcolor(15);
  }

  void unite(const std::string& first, const std::string& second) {
    begin("type " + first + "\nkey enter\ntype " + second + "\nkey enter\nwait 1500\nshot " +
          shot_ + "\n");
    fill_table(before_);
    drawing.gridx = 1;
    drawing.approx = 0;
    drawing.bitwork = 2;
    // An undo screen of its own, to see that nothing writes it.
    bgi::circle(300, 300, 50);
    mark_undo_point();
    restore_schermo(ptr);
    undo_before_ = store_bytes(ptr1);
    ASSERT_TRUE(run(unione)) << "Union waited for more input than the script gave";
  }

  void expect_unchanged() {
    ASSERT_EQ(drawing.cont, static_cast<int16_t>(before_.size()));
    for (size_t k = 0; k < before_.size(); ++k) {
      expect_same(drawing.comando[k], before_[k], static_cast<int>(k));
    }
    EXPECT_EQ(drawing.gridx, 1);
    EXPECT_EQ(drawing.approx, 0);
    expect_untouched();
  }
  void expect_untouched() {
    EXPECT_EQ(drawing.bitwork, 2);
    EXPECT_TRUE(store_bytes(ptr1) == undo_before_) << "the undo screen changed";
  }
  bool message_shown(const char* first, const char* second = nullptr) {
    return shot_shows_message(shot_, first, second);
  }

  files_test::ScratchDirectory dir_;
  std::string shot_ = test_support::scratch_path("union.png");
  std::vector<comando_rec> before_ = {make("c", {300, 0, 200, 0, 0, 0, 40, 0}),
                                      make("x", {0, 100, 0, 100, 1, 0, 0, 0}, "KEEP")};
  std::vector<unsigned char> undo_before_;
};

TEST_F(Union, ADrawingWithItselfIsEveryObjectTwice) {
  const std::vector<comando_rec> records = every_kind();
  dir_.put("pic.zbl", zbl(records));
  dir_.put("pic.grd", "10\r\n2\r\n");
  unite("pic", "PIC");
  const int n = static_cast<int>(records.size());
  ASSERT_EQ(drawing.cont, 2 * n);
  for (int k = 0; k < n; ++k) {
    expect_same(drawing.comando[k], records[k], k);
    expect_same(drawing.comando[n + k], records[k], n + k);
  }
  EXPECT_EQ(drawing.gridx, 10);
  EXPECT_EQ(drawing.approx, 2);
  expect_untouched();
}

TEST_F(Union, TheFirstFilesObjectsComeFirstAndTheSecondsApproximationIsKept) {
  dir_.put("ONE.ZBL", zbl(lines(3, 100)));
  dir_.put("one.grd", "4\r\n0\r\n");
  std::vector<comando_rec> second = lines(2, 300);
  second.push_back(make("c", {2, 0, 2, 0, 0, 0, 1, 0}));
  dir_.put("two.zbl", zbl(second));
  dir_.put("TWO.grd", "4\r\n3\r\n");
  unite("one", "Two");
  ASSERT_EQ(drawing.cont, 6);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(drawing.comando[k].y1, 100 + k);
  }
  EXPECT_EQ(drawing.comando[3].y1, 300);
  EXPECT_EQ(drawing.comando[4].y1, 301);
  EXPECT_STREQ(drawing.comando[5].linea, "c");
  EXPECT_EQ(drawing.gridx, 4);
  EXPECT_EQ(drawing.approx, 3);
  expect_untouched();

  // The grid and the drawing are shown afresh, and that is the clean screen.
  const test_support::Screen shown = screen();
  // The circle at grid (2, 2), radius 1: its rightmost point on grid 4 + 3.
  const int right = x_pos(2) + lung(1);
  EXPECT_GT(test_support::count_colour(right - 1, y_pos(2) - 1, right + 1, y_pos(2) + 1, 15), 0);
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), shown), 0);
}

TEST_F(Union, AnEmptyFirstFileGivesTheSecondDrawingAlone) {
  dir_.put("empty.zbl", "");
  dir_.put("empty.grd", "1\r\n0\r\n");
  dir_.put("full.zbl", zbl(lines(4, 50)));
  dir_.put("full.grd", "1\r\n0\r\n");
  unite("empty", "full");
  ASSERT_EQ(drawing.cont, 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(drawing.comando[k].y1, 50 + k);
  }
}

TEST_F(Union, DifferentGridLevelsAreRefusedWithMessageEight) {
  dir_.put("one.zbl", zbl(lines(3, 100)));
  dir_.put("one.grd", "1\r\n0\r\n");
  dir_.put("four.zbl", zbl(lines(2, 300)));
  dir_.put("four.grd", "4\r\n0\r\n");
  unite("one", "four");
  expect_unchanged();
  EXPECT_TRUE(message_shown("File not found or grid", "is not alowed"));
}

TEST_F(Union, FaultsOfEitherPairAreRefusedBeforeTheTableChanges) {
  struct Case {
    const char* name;
    const char* second_zbl;  // nullptr: no such file
    const char* second_grd;
  };
  const std::string good = zbl(lines(2, 300));
  const Case cases[] = {
      {"damaged drawing", "l\r\n1\r\n2\r\nthree\r\n", "1\r\n0\r\n"},
      {"block cut short", "l\r\n1\r\n2\r\n", "1\r\n0\r\n"},
      {"no drawing file", nullptr, "1\r\n0\r\n"},
      {"no grid file", good.c_str(), nullptr},
      {"damaged grid", good.c_str(), "ten\r\n0\r\n"},
      {"grid the conversions cannot use", good.c_str(), "201\r\n0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files_test::ScratchDirectory dir;
    dir.put("one.zbl", zbl(lines(3, 100)));
    dir.put("one.grd", "1\r\n0\r\n");
    if (c.second_zbl != nullptr) {
      dir.put("two.zbl", c.second_zbl);
    }
    if (c.second_grd != nullptr) {
      dir.put("two.grd", c.second_grd);
    }
    unite("one", "two");
    expect_unchanged();
    EXPECT_TRUE(message_shown("File not found or grid", "is not alowed"));
  }
}

TEST_F(Union, MoreThanTheTableHoldsIsRefusedWithMessageFour) {
  dir_.put("a.zbl", zbl(lines(60, 100)));
  dir_.put("a.grd", "1\r\n0\r\n");
  dir_.put("b.zbl", zbl(lines(60, 200)));
  dir_.put("b.grd", "1\r\n0\r\n");
  unite("a", "b");
  expect_unchanged();
  EXPECT_TRUE(message_shown("Vector database is full"));
}

TEST_F(Union, ExactlyAFullTableIsAccepted) {
  dir_.put("a.zbl", zbl(lines(60, 100)));
  dir_.put("a.grd", "1\r\n0\r\n");
  dir_.put("b.zbl", zbl(lines(40, 200)));
  dir_.put("b.grd", "1\r\n0\r\n");
  unite("a", "b");
  EXPECT_EQ(drawing.cont, kRecordCount);
  EXPECT_EQ(drawing.comando[99].y1, 239);
}

TEST_F(Union, NamesAreRefusedAsTheDrawingFilesRefuseThem) {
  struct Case {
    const char* first;
    const char* second;
    const char* message;
  };
  const Case cases[] = {
      {"ninechars", "a", "Max 8 Carachters"},
      {"a", "ninechars", "Max 8 Carachters"},
      {"../a", "a", "Error during data insertin"},
      {"a", "a.zbl", "Error during data insertin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " + " + c.second);
    files_test::ScratchDirectory dir;
    for (const char* name : {"ninechars", "a"}) {
      dir.put(std::string(name) + ".zbl", zbl(lines(2, 300)));
      dir.put(std::string(name) + ".grd", "1\r\n0\r\n");
    }
    unite(c.first, c.second);
    expect_unchanged();
    EXPECT_TRUE(message_shown(c.message));
  }
}

TEST_F(Union, AsksForBothNamesInItsPortThenSaysItIsLoading) {
  dir_.put("a.zbl", zbl(lines(2, 300)));
  dir_.put("a.grd", "1\r\n0\r\n");
  const std::string asking = test_support::scratch_path("asking.png");
  begin("type first\nkey enter\nwait 10\nshot " + asking + "\ntype a\nkey enter\nwait 1500\nshot " +
        shot_ + "\n");
  ASSERT_TRUE(run(unione));
  support::IndexedPng port;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(asking, &port, &error)) << error;
  support::IndexedPng loading;
  ASSERT_TRUE(support::read_indexed_png(shot_, &loading, &error)) << error;

  // The same port drawn here, over the clean screen, must match pixel for pixel.
  restore_schermo(ptr);
  porta(500, 60);
  bgi::setcolor(3);
  bgi::outtextxy(2, 40, "Allert. Object must have");
  bgi::outtextxy(2, 50, "the same grid");
  bgi::outtextxy(2, 10, "Insert name of file 1:");
  bgi::outtextxy(300, 10, "first");
  bgi::outtextxy(2, 20, "Insert name of file 2:");
  bgi::setviewport(0, 0, 639, 479, 1);
  int differing = 0;
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      differing += port.at(px, py) != at(px, py) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);

  // "first" has no files: message 8, over the loading port.
  restore_schermo(ptr);
  porta(400, 30);
  bgi::setcolor(3);
  bgi::outtextxy(5, 10, "LOADING OBJECT");
  bgi::setviewport(0, 0, 639, 479, 1);
  differing = 0;
  for (int py = 0; py <= 30; ++py) {
    for (int px = 0; px <= 400; ++px) {
      differing += loading.at(px, py) != at(px, py) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(message_shown("File not found or grid", "is not alowed"));
}

}  // namespace
