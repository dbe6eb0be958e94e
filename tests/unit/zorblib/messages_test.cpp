#include "zorblib/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/bgi.h"
#include "platform/host/host.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

class MessageBox : public test_support::ProgramFixture {
 protected:
  // Shows message n with a screenshot taken 2 s into it; the clean screen
  // afterwards is compared with ptr.
  support::IndexedPng show(int16_t n) {
    const std::string shot =
        test_support::scratch_path("core_message_" + std::to_string(n) + ".png");
    start("wait 2000\nshot " + shot + "\n");
    const auto clean = screen();
    bgi::setcolor(9);
    bgi::line(0, 0, 639, 479);  // a prompt drawn since the last save
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    const uint64_t before = host::now_ms();
    errore(n);
    elapsed = host::now_ms() - before;
    EXPECT_EQ(test_support::differing_pixels(screen(), clean), 0);
    support::IndexedPng image;
    std::string error;
    EXPECT_TRUE(support::read_indexed_png(shot, &image, &error)) << error;
    return image;
  }
  static int ink(const support::IndexedPng& image, int left, int top, int right, int bottom) {
    int found = 0;
    for (int py = top; py <= bottom; ++py) {
      for (int px = left; px <= right; ++px) {
        found += image.at(px, py) == 3;
      }
    }
    return found;
  }
  uint64_t elapsed = 0;
};

TEST_F(MessageBox, OneLineMessage) {
  const auto image = show(5);
  EXPECT_GE(elapsed, 3500u);
  EXPECT_LT(elapsed, 3600u);
  EXPECT_GT(ink(image, 140, 240, 267, 247), 0);  // "Max 8 Carachters": 16 characters
  EXPECT_EQ(ink(image, 268, 240, 399, 247), 0);
  EXPECT_EQ(ink(image, 101, 250, 399, 299), 0);  // no second line
  EXPECT_EQ(image.at(100, 200), 3);              // the frame
  EXPECT_EQ(image.at(400, 300), 3);
  EXPECT_EQ(image.at(200, 220), 0);  // the inside is blanked
  EXPECT_EQ(bgi::getcolor(), 3);
  EXPECT_EQ(bgi::getfillpattern_style(), bgi::EMPTY_FILL);
}

TEST_F(MessageBox, TwoLineMessagesAreTenPixelsApart) {
  const auto image = show(1);
  EXPECT_GT(ink(image, 140, 240, 399, 247), 0);
  EXPECT_GT(ink(image, 140, 250, 399, 257), 0);
  EXPECT_EQ(ink(image, 101, 258, 399, 299), 0);
}

TEST_F(MessageBox, AnUnknownNumberShowsTheEmptyBox) {
  const auto image = show(0);
  EXPECT_GE(elapsed, 3500u);
  EXPECT_EQ(ink(image, 101, 201, 399, 299), 0);
  EXPECT_EQ(image.at(100, 250), 3);
}

class InfoPage : public test_support::ProgramFixture {};

TEST_F(InfoPage, TitleAndTwentyThreeLinesInTheMessagePort) {
  start();
  info();
  EXPECT_EQ(at(0, 0), 4u);
  EXPECT_EQ(at(500, 440), 4u);
  EXPECT_GT(test_support::count_colour(100, 20, 420, 27, 3), 0);
  for (int k = 0; k < 23; ++k) {
    const int row = 40 + 10 * k;
    EXPECT_GT(test_support::count_colour(10, row, 10 + 56 * 8, row + 7, 3), 0) << "line " << k;
    EXPECT_EQ(test_support::count_colour(10 + 56 * 8, row, 499, row + 7, 3), 0) << "line " << k;
  }
  EXPECT_EQ(test_support::count_colour(1, 270, 499, 439, 3), 0);
}

}  // namespace
