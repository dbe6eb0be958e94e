// Save Bitmap, Load Bitmap and Print through the menus of the real program:
// the files it writes, the printer stream, the screens around them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::differing_pixels;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kGridOff = edit(10);
const std::string kSaveBitmap = bitmap_op(0);
const std::string kLoadBitmap = bitmap_op(1);
const std::string kPrint = project(3) + "wait 300\n";
const std::string kFirstFile = "click 319 50\nwait 300\n";
const std::string kDuringMessage = "wait 1500\n";
const std::string kAfterMessage = "wait 3000\n";

constexpr size_t kStreamBytes = 2 + 60 * (5 + 640 + 2);

using test_support::contents;

// Sets ZORBEL_LPT1 for the runs of one test (relative to the run's directory).
class PrinterSetting {
 public:
  explicit PrinterSetting(const char* value) {
    if (const char* old = std::getenv("ZORBEL_LPT1")) {
      old_ = old;
      had_ = true;
    }
    setenv("ZORBEL_LPT1", value, 1);
  }
  ~PrinterSetting() {
    if (had_) {
      setenv("ZORBEL_LPT1", old_.c_str(), 1);
    } else {
      unsetenv("ZORBEL_LPT1");
    }
  }

 private:
  std::string old_;
  bool had_ = false;
};

// True when the screenshot shows the message box with a line of text.
bool message_box_up(const support::IndexedPng& shot) {
  return shot.at(100, 200) == 3 && shot.at(400, 300) == 3 && count(shot, 140, 240, 400, 247, 3) > 0;
}

TEST(BitmapPrint, SaveTheScreenLoadItBackAndPrintTheDrawing) {
  const auto run = run_zorbel(
      ZORBEL_BINARY, kStart + kOneLine + kGridOff + "shot before.png\n" + kSaveBitmap +
                         "shot port.png\ntype pic\nkey enter\ntype 1\nkey enter\nwait 700\n" +
                         "shot saved.png\n" + kLoadBitmap + kFirstFile + "shot loaded.png\n" +
                         kPrint + "shot printed.png\n" + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;

  const auto before = read_shot(run, "before.png");
  const std::string bytes = contents(run.dir / "pic.bmp");
  ASSERT_EQ(bytes.size(), 307200u);
  EXPECT_EQ(bytes[150 * 640 + 150], 15);  // the line from (100, 100) to (200, 200)
  for (int y = 16; y < 459; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(static_cast<unsigned>(bytes[static_cast<size_t>(y) * 640 + x]), before.at(x, y))
          << x << ", " << y;
    }
  }
  const auto port = read_shot(run, "port.png");
  EXPECT_EQ(port.at(450, 35), 4);               // the port's red frame
  EXPECT_GT(count(port, 2, 10, 80, 17, 3), 0);  // "Nome file:"
  EXPECT_EQ(differing_pixels(read_shot(run, "saved.png"), before), 0);

  // The next pass draws the menu bar and status bar over the loaded picture.
  EXPECT_EQ(differing_pixels(read_shot(run, "loaded.png"), before), 0);

  const std::string stream = contents(run.dir / "lpt1.prn");
  ASSERT_EQ(stream.size(), kStreamBytes);
  EXPECT_EQ(stream.substr(0, 7), "\x1b\x31\x1b\x2a\x04\x80\x02");
  // Pixel (150, 150): band 18, row 6 of it, bit 1 of column 150.
  EXPECT_EQ(static_cast<unsigned char>(stream[2 + 18 * 647 + 5 + 150]) & 0x02, 0x02);
  EXPECT_EQ(static_cast<unsigned char>(stream[2 + 18 * 647 + 5 + 300]), 0);
  EXPECT_EQ(differing_pixels(read_shot(run, "printed.png"), read_shot(run, "loaded.png")), 0);
}

TEST(BitmapPrint, AWindowSaveThenLoadShiftsItToTheTop) {
  const auto run = run_zorbel(
      ZORBEL_BINARY, kStart + kOneLine + kGridOff + kSaveBitmap + "type win\nkey enter\n" +
                         typed("0") + typed("100") + typed("640") + typed("160") + "wait 300\n" +
                         kLoadBitmap + kFirstFile + "shot loaded.png\n" + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string bytes = contents(run.dir / "win.bmp");
  ASSERT_EQ(bytes.size(), 60u * 640);
  EXPECT_EQ(bytes[50 * 640 + 150], 15);  // row 150 of the screen
  const auto loaded = read_shot(run, "loaded.png");
  EXPECT_EQ(loaded.at(150, 150), 0);  // the line's own place is cleared
  EXPECT_EQ(loaded.at(150, 50), 15);  // record 50 of the file
}

TEST(BitmapPrint, ANameOfFifteenCharactersAndAWindowOffTheScreenAreRefused) {
  const auto run = run_zorbel(
      ZORBEL_BINARY, kStart + kGridOff + kSaveBitmap + "type ABCDEFGHIJKLMNO\nkey enter\n" +
                         kDuringMessage + "shot long.png\n" + kAfterMessage + kSaveBitmap +
                         "type off\nkey enter\n" + typed("-10") + typed("0") + typed("100") +
                         typed("100") + kDuringMessage + "shot off.png\n" + kAfterMessage + kQuit);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_TRUE(message_box_up(read_shot(run, "long.png")));
  EXPECT_TRUE(message_box_up(read_shot(run, "off.png")));
  for (const auto& entry : std::filesystem::directory_iterator(run.dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "script.txt" || entry.path().extension() == ".png") << name;
  }
}

TEST(BitmapPrint, TheSettingSendsThePrintToItsFile) {
  const PrinterSetting setting("paper.prn");
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + kPrint + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(contents(run.dir / "paper.prn").size(), kStreamBytes);
  EXPECT_FALSE(std::filesystem::exists(run.dir / "lpt1.prn"));
  EXPECT_EQ(run.err, "");
}

TEST(BitmapPrint, AFolderAsThePrinterSendsNothingAndSaysSoOnStandardError) {
  const PrinterSetting setting(".");
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot before.png\n" + kPrint +
                                                 "shot after.png\n" + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "ZORBEL: printer lpt1: cannot open .: Is a directory\n");
  EXPECT_EQ(differing_pixels(read_shot(run, "before.png"), read_shot(run, "after.png")), 0);
  for (const auto& entry : std::filesystem::directory_iterator(run.dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "script.txt" || entry.path().extension() == ".png") << name;
  }
}

}  // namespace
