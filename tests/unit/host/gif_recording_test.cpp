// The run's GIF: a frame per picture shown, as long as the clock says, only
// the rectangle that changed, the colours shown, and the same bytes each time.
#include "platform/host/memory/gif_recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gif_reading.h"
#include "platform/bgi/screen_access.h"
#include "support/platform/scratch.h"

namespace {

using host::memory::GifRecording;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Picture {
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kWidth * kHeight, 0);
  std::array<bgi::Rgb, bgi::kColours> colours = bgi::palette();

  Picture& fill(int left, int top, int right, int bottom, std::uint8_t colour) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        pixels[y * kWidth + x] = colour;
      }
    }
    return *this;
  }
  bgi::ShownPicture shown() const { return {pixels.data(), colours}; }
};

struct Offer {
  Picture picture;
  std::uint64_t at_ms;
};

// Records the offers, finishing at `end_ms`, and reads the file back.
gif_reading::Gif record(const std::string& name, const std::vector<Offer>& offers,
                        std::uint64_t end_ms) {
  const std::string path = test_support::scratch_path(name);
  std::string error;
  auto gif = GifRecording::start(path, &error);
  EXPECT_NE(gif, nullptr) << error;
  if (gif == nullptr) {
    return {};
  }
  for (const Offer& offer : offers) {
    gif->offer(offer.picture.shown(), offer.at_ms);
  }
  const Picture& last = offers.back().picture;
  EXPECT_TRUE(gif->finish(last.shown(), end_ms, &error)) << error;
  gif_reading::Gif read = gif_reading::read_gif(path);
  EXPECT_TRUE(read.read) << read.why;
  return read;
}

std::vector<int> delays(const gif_reading::Gif& gif) {
  std::vector<int> out;
  for (const auto& frame : gif.frames) {
    out.push_back(frame.delay_cs);
  }
  return out;
}

TEST(GifRecording, AFramePerPictureShownForAsLongAsTheClockSays) {
  const Picture black;
  Picture square = black;
  square.fill(100, 50, 139, 69, 14);
  Picture moved = black;
  moved.fill(110, 60, 149, 79, 14);
  const gif_reading::Gif gif =
      record("moves.gif", {{black, 0}, {square, 40}, {square, 80}, {moved, 120}}, 200);
  ASSERT_EQ(gif.frames.size(), 3u) << "the same picture again is no frame";
  EXPECT_EQ(gif.width, kWidth);
  EXPECT_EQ(gif.height, kHeight);
  EXPECT_TRUE(gif.loops);
  EXPECT_EQ(delays(gif), (std::vector<int>{4, 8, 8}));
  const auto& first = gif.frames[0];
  EXPECT_EQ(std::vector<int>({first.left, first.top, first.width, first.height}),
            std::vector<int>({0, 0, kWidth, kHeight}));
  const auto& second = gif.frames[1];
  EXPECT_EQ(std::vector<int>({second.left, second.top, second.width, second.height}),
            std::vector<int>({100, 50, 40, 20}))
      << "only the rectangle that changed";
  const auto& third = gif.frames[2];
  EXPECT_EQ(std::vector<int>({third.left, third.top, third.width, third.height}),
            std::vector<int>({100, 50, 50, 30}));
  EXPECT_EQ(gif.frames[0].picture, black.pixels);
  EXPECT_EQ(gif.frames[1].picture, square.pixels);
  EXPECT_EQ(gif.frames[2].picture, moved.pixels);
  ASSERT_EQ(first.colours.size(), 16u);
  EXPECT_FALSE(first.own_colours);
  EXPECT_EQ(first.colours[14], (std::array<std::uint8_t, 3>{0xFF, 0xFF, 0x55}));
}

TEST(GifRecording, APictureShownForLessThanACentisecondGivesWay) {
  const Picture black;
  Picture a = black;
  a.fill(0, 0, 9, 9, 1);
  Picture b = black;
  b.fill(0, 0, 9, 9, 2);
  const gif_reading::Gif gif = record("brief.gif", {{black, 0}, {a, 3}, {b, 50}}, 100);
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[0].picture, a.pixels);
  EXPECT_EQ(gif.frames[1].picture, b.pixels);
  EXPECT_EQ(delays(gif), (std::vector<int>{5, 5}));
}

TEST(GifRecording, ThePictureBackAsItWasCarriesOnInAFrameThatChangesNothing) {
  const Picture black;
  Picture a = black;
  a.fill(5, 5, 20, 20, 3);
  const gif_reading::Gif gif = record("back.gif", {{black, 0}, {a, 50}, {black, 52}}, 100);
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(delays(gif), (std::vector<int>{5, 5}));
  EXPECT_EQ(gif.frames[1].width * gif.frames[1].height, 1);
  EXPECT_EQ(gif.frames[1].picture, black.pixels);
}

TEST(GifRecording, ThePaletteShownIsTheFramesPalette) {
  Picture standard;
  standard.fill(0, 0, 99, 99, 4);
  Picture changed = standard;
  changed.colours[4] = {0x12, 0x34, 0x56};
  const gif_reading::Gif gif =
      record("palette.gif", {{standard, 0}, {changed, 30}, {standard, 60}}, 90);
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_FALSE(gif.frames[0].own_colours);
  EXPECT_TRUE(gif.frames[1].own_colours);
  EXPECT_EQ(gif.frames[1].colours[4], (std::array<std::uint8_t, 3>{0x12, 0x34, 0x56}));
  EXPECT_EQ(gif.frames[1].width, kWidth) << "new colours show on the whole screen";
  EXPECT_FALSE(gif.frames[2].own_colours);
  EXPECT_EQ(gif.frames[2].width, kWidth);
  EXPECT_EQ(gif.frames[2].colours[4], (std::array<std::uint8_t, 3>{0xAA, 0x00, 0x00}));
}

TEST(GifRecording, APictureLongerThanAFrameCanHoldTakesMoreFrames) {
  const Picture black;
  const gif_reading::Gif gif = record("long.gif", {{black, 0}}, 700000);
  EXPECT_EQ(delays(gif), (std::vector<int>{65535, 4465}));
}

TEST(GifRecording, TheSameRunGivesTheSameBytes) {
  const Picture black;
  Picture a = black;
  a.fill(300, 200, 340, 260, 12);
  const std::vector<Offer> offers = {{black, 0}, {a, 40}, {black, 80}, {a, 120}};
  record("same1.gif", offers, 160);
  record("same2.gif", offers, 160);
  auto bytes = [](const std::string& name) {
    std::ifstream in(test_support::scratch_path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  EXPECT_FALSE(bytes("same1.gif").empty());
  EXPECT_EQ(bytes("same1.gif"), bytes("same2.gif"));
}

TEST(GifRecording, AFileThatCannotBeWrittenIsSaidAndLeavesNothing) {
  std::string error;
  const std::string path = test_support::scratch_path("no such folder/run.gif");
  EXPECT_EQ(GifRecording::start(path, &error), nullptr);
  EXPECT_NE(error.find("cannot write " + path), std::string::npos) << error;

  // Written in a temporary file, which is put in place only at the end.
  const std::string target = test_support::scratch_path("whole.gif");
  auto gif = GifRecording::start(target, &error);
  ASSERT_NE(gif, nullptr) << error;
  const Picture black;
  gif->offer(black.shown(), 0);
  EXPECT_FALSE(std::filesystem::exists(target));
  ASSERT_TRUE(gif->finish(black.shown(), 10, &error)) << error;
  EXPECT_TRUE(std::filesystem::exists(target));
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(target).parent_path())) {
    files += entry.path().filename().string().rfind("whole.gif", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(files, 1) << "no temporary file left";
}

}  // namespace
