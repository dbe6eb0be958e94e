// Print through its menu code and printa itself, the printer going to a file
// in a scratch directory: the ESC/P stream byte by byte, the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/bgi/bgi.h"
#include "raster/point_ops.h"
#include "raster/printing.h"
#include "raster_fixture.h"
#include "shell/dispatcher.h"
#include "unit/editing/files_test_support.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace raster_test {
namespace {

constexpr int16_t kPrint = 15;
constexpr size_t kBandBytes = 5 + 640 + 2;
constexpr size_t kStreamBytes = 2 + 60 * kBandBytes;  // 38,822

class Printing : public RasterFixture {
 protected:
  void SetUp() override {
    if (const char* setting = std::getenv("ZORBEL_LPT1")) {
      saved_setting_ = setting;
      had_setting_ = true;
    }
    unsetenv("ZORBEL_LPT1");
    begin();
  }
  void TearDown() override {
    if (had_setting_) {
      setenv("ZORBEL_LPT1", saved_setting_.c_str(), 1);
    } else {
      unsetenv("ZORBEL_LPT1");
    }
    RasterFixture::TearDown();
  }

  // The drawing as the renderer draws it on a cleared screen.
  static test_support::Screen rendered() {
    bgi::cleardevice();
    view();
    return test_support::current_screen();
  }

  std::string printout() const { return dir_.get("lpt1.prn"); }

  files_test::ScratchDirectory dir_;

 private:
  std::string saved_setting_;
  bool had_setting_ = false;
};

void one_circle() {
  drawing.comando[0] = files_test::make("c", {320, 0, 240, 0, 0, 0, 75, 0});
  drawing.cont = 1;
}

// Every bit of the stream's column bytes against the pixels it stands for.
std::string first_wrong_dot(const std::string& stream, const test_support::Screen& pixels) {
  for (int band = 0; band < 60; ++band) {
    for (int x = 0; x < 640; ++x) {
      const auto column = static_cast<unsigned char>(stream[2 + band * kBandBytes + 5 + x]);
      for (int k = 0; k < 8; ++k) {
        const int y = band * 8 + k;
        const bool dot = (column & (0x80 >> k)) != 0;
        if (dot != (pixels[static_cast<size_t>(y) * 640 + x] != 0)) {
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
    }
  }
  return "";
}

TEST_F(Printing, AnEmptyDrawingSendsTheWholeStreamOfBlankBands) {
  paint(many_levels);  // the screen does not matter: the table is drawn afresh
  printa();
  const std::string stream = printout();
  ASSERT_EQ(stream.size(), kStreamBytes);
  EXPECT_EQ(stream.substr(0, 7), "\x1b\x31\x1b\x2a\x04\x80\x02");
  for (int band = 0; band < 60; ++band) {
    const std::string b = stream.substr(2 + band * kBandBytes, kBandBytes);
    SCOPED_TRACE(band);
    EXPECT_EQ(b.substr(0, 5), "\x1b\x2a\x04\x80\x02");
    EXPECT_EQ(b.substr(5, 640), std::string(640, '\0'));
    EXPECT_EQ(b.substr(645), "\r\n");
  }
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"lpt1.prn"}));
}

TEST_F(Printing, ACirclesDotsAreItsPixelsBitForBit) {
  one_circle();
  const test_support::Screen pixels = rendered();
  ASSERT_GT(count_colour(0, 0, 639, 479, 15), 400);
  printa();
  const std::string stream = printout();
  ASSERT_EQ(stream.size(), kStreamBytes);
  EXPECT_EQ(first_wrong_dot(stream, pixels), "");
  // Bytes 10 and 13 among the column bytes still leave every band its CR LF.
  for (int band = 0; band < 60; ++band) {
    EXPECT_EQ(stream.substr(2 + band * kBandBytes + 645, 2), "\r\n") << band;
  }
  // While it is sent, each band shows in negative; printa leaves it so.
  EXPECT_EQ(first_difference(
                [&pixels](int x, int y) { return 15 - pixels[static_cast<size_t>(y) * 640 + x]; }),
            "");
}

TEST_F(Printing, EveryColourButTheBackgroundIsADot) {
  // Bars of all colours: solid fill in colour k.
  for (int16_t k = 1; k <= 15; ++k) {
    drawing.comando[k - 1] =
        files_test::make("h", {static_cast<int16_t>(40 * k), static_cast<int16_t>(40 * k + 30), 100,
                               static_cast<int16_t>(180 + k), 0, 1, k, 0});
  }
  drawing.cont = 15;
  const test_support::Screen pixels = rendered();
  printa();
  EXPECT_EQ(first_wrong_dot(printout(), pixels), "");
}

TEST_F(Printing, ARasterEffectOnTheScreenDoesNotChangeThePrintout) {
  one_circle();
  printa();
  const std::string plain = printout();
  rendered();
  complemento(0);
  drawing.bitwork = 1;
  printa();
  EXPECT_EQ(printout(), plain);
}

TEST_F(Printing, TheMenuCodeLeavesTheScreenTheGridFlagAndBitworkAsTheyWere) {
  one_circle();
  paint(many_levels);
  for (const int16_t grid_flag : {0, 1}) {
    drawing.flag = grid_flag;
    drawing.bitwork = 4;
    must_run([] { dispatch(kPrint); });
    EXPECT_EQ(first_difference(many_levels), "");
    EXPECT_EQ(drawing.flag, grid_flag);
    EXPECT_EQ(drawing.bitwork, 4);
    EXPECT_EQ(printout().size(), kStreamBytes);
  }
}

TEST_F(Printing, TheSettingNamesTheTarget) {
  one_circle();
  files_test::fs::create_directory("out");
  setenv("ZORBEL_LPT1", "out/paper.prn", 1);
  printa();
  EXPECT_EQ(dir_.get("out/paper.prn").size(), kStreamBytes);
  EXPECT_FALSE(files_test::fs::exists("lpt1.prn"));
}

TEST_F(Printing, AFolderAsTheTargetSendsNothingShowsNothingAndSaysWhy) {
  one_circle();
  paint(many_levels);
  files_test::fs::create_directory("folder");
  setenv("ZORBEL_LPT1", "folder", 1);
  testing::internal::CaptureStderr();
  must_run([] { dispatch(kPrint); });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("folder"), std::string::npos) << said;
  EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(files_test::fs::is_empty("folder"));
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"folder"}));
  EXPECT_EQ(first_difference(many_levels), "");
  EXPECT_EQ(message_seen(), 0);
}

}  // namespace
}  // namespace raster_test
