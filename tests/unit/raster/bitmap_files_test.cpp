// Save Bitmap on disk and Load Bitmap from disk through their menu codes, in a
// scratch directory: the bytes of the file, the refusals, the picture loaded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "raster/bitmap_files.h"
#include "raster_fixture.h"
#include "shell/dispatcher.h"
#include "unit/editing/files_test_support.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "zorblib/backing_store.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"

using namespace zorbel;

namespace raster_test {
namespace {

constexpr int16_t kSaveBitmap = 29;
constexpr int16_t kLoadBitmap = 33;

// The answers at "Nome file:" and the window prompts.
std::string answers(const std::string& name, const std::vector<std::string>& numbers) {
  std::string script = "type " + name + "\nkey enter\n";
  for (const std::string& n : numbers) {
    script += "type " + n + "\nkey enter\n";
  }
  return script;
}

// What a save reads at (x, y): the menu-bar strip is cleared before saving,
// the status strip by the command's first steps; elsewhere the picture.
int as_saved(int x, int y) {
  if ((y >= 1 && y <= 15 && x >= 1) || y >= 459) {
    return 0;
  }
  return many_levels(x, y);
}

// The screen after the command: the clean screen it saved, status strip blank.
int after_command(int x, int y) {
  return y >= 459 ? 0 : many_levels(x, y);
}

// The file a window save must write, record by record.
std::string window_file(int x1, int y1, int x2, int y2) {
  std::string bytes;
  for (int y = y1; y < y2; ++y) {
    for (int x = 0; x < x2; ++x) {
      bytes.push_back(static_cast<char>(x < x1 ? 0 : as_saved(x, y)));
    }
  }
  return bytes;
}

class BitmapFiles : public RasterFixture {
 protected:
  // A press at the very start would be held through the start's mouse reset,
  // so the script begins a little later. Text left and top, as the command
  // loop leaves it.
  void begin(const std::string& script = "") {
    RasterFixture::begin("wait 10\n" + script);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    current_file.file[0] = '\0';
  }
  void save(const std::string& script) {
    begin(script);
    paint(many_levels);
    must_run([] { dispatch(kSaveBitmap); });
  }
  // True when the screenshot taken a second after the script caught the
  // message box with this one line (draws over the screen: check it last).
  bool message_shown(const char* line) const {
    return files_test::shot_shows_message(shot_.string(), line, nullptr);
  }
  files_test::ScratchDirectory dir_;
};

// ---- Save Bitmap --------------------------------------------------------------

TEST_F(BitmapFiles, WholeScreenSaveHoldsTheScreensColourNumbers) {
  save(answers("pic", {"1"}));
  const std::string bytes = dir_.get("pic.bmp");
  ASSERT_EQ(bytes.size(), 307200u);
  EXPECT_EQ(bytes, window_file(0, 0, 640, 480));
  EXPECT_EQ(bytes[0], static_cast<char>(many_levels(0, 0)));       // row 0 is kept
  EXPECT_EQ(bytes[640], static_cast<char>(many_levels(0, 1)));     // and column 0
  EXPECT_EQ(drawing.bitwork, 0);                                   // not a raster change
  EXPECT_EQ(first_difference(after_command), "");                  // the screen comes back
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"pic.bmp"}));  // no temporaries
  EXPECT_STREQ(current_file.file, "pic");
}

TEST_F(BitmapFiles, StartXZeroOverTheWholeScreenWritesTheSameBytesButCounts) {
  save(answers("one", {"1"}));
  EXPECT_EQ(drawing.bitwork, 0);
  save(answers("zero", {"0", "0", "640", "480"}));
  EXPECT_EQ(drawing.bitwork, 1);
  EXPECT_EQ(dir_.get("zero.bmp"), dir_.get("one.bmp"));
}

struct WindowCase {
  const char* name;
  int x1, y1, x2, y2;
  size_t size;
};

const WindowCase kWindows[] = {
    {"Window100x50To200x60", 100, 50, 200, 60, 10 * 200},
    {"ZeroWidthWritesZeroRecords", 30, 20, 30, 25, 5 * 30},
    {"ZeroHeightWritesAnEmptyFile", 10, 40, 200, 40, 0},
    {"MenuAndStatusStrips", 0, 0, 640, 20, 20 * 640},
    {"BottomRightCorner", 600, 470, 640, 480, 10 * 640},
};

class WindowSave : public BitmapFiles, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowSave, RecordsRunToTheWindowsRightEndWithLeadingZeros) {
  const WindowCase& w = GetParam();
  save(answers("win", {std::to_string(w.x1), std::to_string(w.y1), std::to_string(w.x2),
                       std::to_string(w.y2)}));
  const std::string bytes = dir_.get("win.bmp");
  ASSERT_EQ(bytes.size(), w.size);
  EXPECT_EQ(bytes, window_file(w.x1, w.y1, w.x2, w.y2));
  EXPECT_EQ(drawing.bitwork, 1);
  EXPECT_EQ(message_seen(), 0);
  EXPECT_EQ(first_difference(after_command), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSave, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BitmapFiles, WindowOf100x50To200x60StartsEachRecordWith100Zeros) {
  save(answers("w", {"100", "50", "200", "60"}));
  const std::string bytes = dir_.get("w.bmp");
  ASSERT_EQ(bytes.size(), 2000u);
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(bytes.substr(r * 200, 100), std::string(100, '\0')) << r;
    EXPECT_EQ(bytes[r * 200 + 100], static_cast<char>(many_levels(100, 50 + r))) << r;
  }
}

struct RefusedCase {
  const char* name;
  const char* x1;
  const char* y1;
  const char* x2;
  const char* y2;
};

const RefusedCase kRefused[] = {
    {"NegativeStartX", "-1", "0", "10", "10"},
    {"NegativeStartY", "0", "-1", "10", "10"},
    {"EndXPastTheScreen", "0", "0", "641", "10"},
    {"EndYPastTheScreen", "0", "0", "10", "481"},
    {"AllOffTheScreen", "700", "500", "900", "600"},
    {"WrapsToNegative", "0", "0", "65535", "10"},  // low 16 bits: -1, a start beyond its end
    {"HugeEnd", "0", "0", "30000", "30000"},
    {"StartXBeyondEnd", "20", "0", "10", "10"},
    {"StartYBeyondEnd", "0", "20", "10", "10"},
};

class RefusedWindow : public BitmapFiles, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedWindow, GivesMessage2AndWritesNothing) {
  const RefusedCase& c = GetParam();
  save(answers("bad", {c.x1, c.y1, c.x2, c.y2}));
  EXPECT_TRUE(dir_.names().empty());
  EXPECT_EQ(drawing.bitwork, 0);
  EXPECT_EQ(first_difference(after_command), "");
  EXPECT_TRUE(message_shown("Error during data insertin"));
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedWindow, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BitmapFiles, NamesThatAreNotOnePlainFileOfFourteenCharactersAreRefused) {
  for (const char* name : {"ABCDEFGHIJKLMNO", "a/b", "../up", "a.b", "x*"}) {
    SCOPED_TRACE(name);
    save(answers(name, {}));
    EXPECT_TRUE(dir_.names().empty());
    EXPECT_FALSE(files_test::fs::exists(dir_.path().parent_path() / "up.bmp"));
    if (std::strlen(name) > kMaxBitmapName) {
      EXPECT_STREQ(current_file.file, "");  // a word too long for it never reaches `file`
    }
    EXPECT_TRUE(message_shown("Error during data insertin"));
  }
}

TEST_F(BitmapFiles, FourteenCharactersAndTheFirstWordOnly) {
  save(answers("ABCDEFGHIJKLMN and more", {"1"}));
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"ABCDEFGHIJKLMN.bmp"}));
}

TEST_F(BitmapFiles, AnEmptyAnswerKeepsTheNameAndAnExistingFileInAnyCaseIsReplaced) {
  begin("key enter\ntype 1\nkey enter\n");
  std::snprintf(current_file.file, sizeof current_file.file, "%s", "Keep");
  dir_.put("KEEP.BMP", "old");
  paint(many_levels);
  must_run([] { dispatch(kSaveBitmap); });
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"KEEP.BMP"}));
  EXPECT_EQ(dir_.get("KEEP.BMP").size(), 307200u);
}

TEST_F(BitmapFiles, GridShownGivesMessage1AndWritesNothing) {
  begin(answers("grid", {"1"}));
  paint(many_levels);
  drawing.flag = 1;
  must_run([] { dispatch(kSaveBitmap); });
  EXPECT_EQ(message_seen(), 1);
  EXPECT_TRUE(dir_.names().empty());
  EXPECT_EQ(drawing.bitwork, 0);
}

TEST_F(BitmapFiles, RightButtonStopsTheSaveWithTheCompleteRowsKept) {
  // One mouse poll per row, 1 ms of script time each: the press comes about
  // a hundred rows into the save.
  save(answers("stop", {"0", "0", "640", "480"}) + "wait 100\npress right\nwait 50\nrelease right");
  const std::string bytes = dir_.get("stop.bmp");
  ASSERT_GT(bytes.size(), 0u);
  ASSERT_LT(bytes.size(), 307200u);
  ASSERT_EQ(bytes.size() % 640, 0u);
  EXPECT_EQ(bytes, window_file(0, 0, 640, 480).substr(0, bytes.size()));
  EXPECT_EQ(drawing.bitwork, 1);
}

TEST_F(BitmapFiles, FailedWriteShowsMessage2AndKeepsTheOlderFile) {
  // A file size limit below the picture's 307,200 bytes stands for a full disk.
  begin(answers("old", {"1"}));
  dir_.put("old.bmp", "OLDER PICTURE");
  paint(many_levels);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 200000;
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  must_run([] { dispatch(kSaveBitmap); });
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(dir_.get("old.bmp"), "OLDER PICTURE");
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"old.bmp"}));
  EXPECT_EQ(drawing.bitwork, 0);
  EXPECT_TRUE(message_shown("Error during data insertin"));
}

TEST_F(BitmapFiles, SaveShowsEverySavedPixelInvertedAndClearsTheMenuStrip) {
  begin();
  paint(many_levels);
  std::snprintf(current_file.file, sizeof current_file.file, "%s", "shown");
  ASSERT_EQ(mapbit(100, 5, 300, 40, current_file.file), 0);
  EXPECT_EQ(first_difference([](int x, int y) {
              const int saved = as_saved(x, y);
              return x >= 100 && x < 300 && y >= 5 && y < 40 ? 15 - saved
                     : y >= 1 && y <= 15 && x >= 1           ? 0
                                                             : many_levels(x, y);
            }),
            "");
}

// ---- Load Bitmap ----------------------------------------------------------------

class BitmapLoad : public BitmapFiles {
 protected:
  // Puts a file into the directory and loads it through the menu code,
  // clicking the picker's first row.
  void load(const std::string& name, const std::string& bytes, int16_t grid_flag = 0,
            int16_t work = 0) {
    begin("click 319 50\n");
    dir_.put(name, bytes);
    paint(many_levels);
    drawing.flag = grid_flag;
    drawing.bitwork = work;
    must_run([] { dispatch(kLoadBitmap); });
  }
  // What the screen must show: the file's bytes in rows of 640 from row 0,
  // low four bits, 0 where the file ends.
  static std::string first_difference_from(const std::string& bytes) {
    return first_difference([&bytes](int x, int y) {
      const size_t k = static_cast<size_t>(y) * 640 + static_cast<size_t>(x);
      return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) & 15 : 0;
    });
  }
};

TEST_F(BitmapLoad, AWholeScreenFileComesBackExactly) {
  save(answers("round", {"1"}));
  const std::string bytes = dir_.get("round.bmp");
  ASSERT_NE(bytes.find('\x0a'), std::string::npos);
  ASSERT_NE(bytes.find('\x0d'), std::string::npos);
  load("round.bmp", bytes, 1, 2);
  EXPECT_EQ(first_difference(as_saved), "");
  EXPECT_EQ(drawing.flag, 0);
  EXPECT_EQ(drawing.bitwork, 3);
  EXPECT_STREQ(current_file.file, "round.bmp");
}

TEST_F(BitmapLoad, AWindowedFileIsReWrappedInto640ByteRowsFromRow0) {
  save(answers("w", {"100", "50", "200", "60"}));
  const std::string bytes = dir_.get("w.bmp");
  ASSERT_EQ(bytes.size(), 2000u);
  load("w.bmp", bytes);
  EXPECT_EQ(first_difference_from(bytes), "");
}

TEST_F(BitmapLoad, BytesAbove15ShowAsTheirLowFourBitsAndByte26DoesNotEndTheFile) {
  std::string bytes(640 * 480, '\0');
  for (size_t k = 0; k < bytes.size(); ++k) {
    bytes[k] = static_cast<char>((k * 7 + 26) % 256);
  }
  ASSERT_EQ(bytes[0], 26);
  load("high.bmp", bytes);
  EXPECT_EQ(first_difference_from(bytes), "");
}

TEST_F(BitmapLoad, ANameLongerThanTheFileNameHoldsIsStillTheFileOpened) {
  const std::string bytes(640, '\x0b');
  load("a_much_longer_name.bmp", bytes);
  EXPECT_EQ(first_difference_from(bytes), "");
  EXPECT_STREQ(current_file.file, "a_much_longer_");  // `file` keeps the 14 characters it holds
  EXPECT_EQ(drawing.bitwork, 1);
}

TEST_F(BitmapLoad, AShortFileIsDrawnAsFarAsItGoes) {
  const std::string bytes(1000, '\x07');
  load("short.bmp", bytes);
  EXPECT_EQ(first_difference_from(bytes), "");
}

TEST_F(BitmapLoad, AnEmptyFileLoadsAsAClearedScreenAndCounts) {
  load("empty.BMP", "");
  EXPECT_EQ(first_difference([](int, int) { return 0; }), "");
  EXPECT_EQ(drawing.bitwork, 1);
}

TEST_F(BitmapLoad, ALargerFileGivesItsFirst480Rows) {
  std::string bytes(640 * 480, '\x05');
  bytes += std::string(640 * 10, '\x09');
  load("big.bmp", bytes);
  EXPECT_EQ(first_difference([](int, int) { return 5; }), "");
}

TEST_F(BitmapLoad, NothingChosenPutsTheScreenBack) {
  begin("click 10 400\n");
  dir_.put("pic.bmp", std::string(640, '\x03'));
  paint(many_levels);
  drawing.flag = 1;
  must_run([] { dispatch(kLoadBitmap); });
  EXPECT_EQ(first_difference(many_levels), "");
  EXPECT_EQ(drawing.flag, 1);
  EXPECT_EQ(drawing.bitwork, 0);
}

TEST_F(BitmapLoad, AFileThatCannotBeOpenedGivesMessage6AndChangesNothing) {
  begin();
  paint(many_levels);
  files_test::fs::create_directory(dir_.path() / "folder.bmp");
  int16_t result = -1;
  must_run([&result] {
    result = detect_immage("missing.bmp");
    result = static_cast<int16_t>(result + detect_immage("folder.bmp"));
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(first_difference(many_levels), "");
  EXPECT_EQ(drawing.bitwork, 0);
  EXPECT_TRUE(message_shown("File not found"));
}

}  // namespace
}  // namespace raster_test
