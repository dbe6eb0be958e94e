// The limit prompt: the answer read as atol reads it and kept to 16 bits, the
// panel while it asks, the strip under it given back pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "raster/limit_prompt.h"
#include "raster_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "zorblib/input.h"

using namespace zorbel;

namespace raster_test {
namespace {

struct ConversionCase {
  const char* text;
  int16_t value;
};

const ConversionCase kConversions[] = {
    {"12\r", 12},
    {"\r", 0},
    {"", 0},
    {"abc\r", 0},
    {"  -7\r", -7},
    {"\t+3\r", 3},
    {"12abc\r", 12},
    {"1 2\r", 1},
    {"- 5\r", 0},
    {"65544\r", 8},
    {"65535\r", -1},
    {"-65535\r", 1},
    {"32768\r", -32768},
    {"99999999999999999999\r", -1},
};

TEST(LimitFromText, ReadsLikeAtolAndKeepsTheLow16Bits) {
  for (const ConversionCase& c : kConversions) {
    EXPECT_EQ(atol_low16(c.text), c.value) << '"' << c.text << '"';
  }
}

class LimitPrompt : public RasterFixture {};

TEST_F(LimitPrompt, GivesTheStripBackExactlyAndReturnsTheAnswer) {
  begin("type 12\nkey backspace\ntype 3\nkey enter");
  paint(many_levels);
  int16_t answer = 0;
  must_run([&] { answer = ask_limit("Insert limit: "); });
  EXPECT_EQ(answer, 13);
  EXPECT_EQ(first_difference(many_levels), "");
}

TEST_F(LimitPrompt, ShowsThePanelWithTheQuestionAndTheEcho) {
  const std::filesystem::path during =
      std::filesystem::path(test_support::scratch_path("raster_prompt.png"));
  begin("type 7\nwait 100\nshot " + during.string() + "\nwait 100\nkey enter");
  paint(many_levels);
  must_run([] { ask_limit("Insert limit 2: "); });
  support::IndexedPng png;
  std::string error;
  ASSERT_TRUE(support::read_indexed_png(during.string(), &png, &error)) << error;
  std::filesystem::remove(during);
  auto count = [&png](int left, int top, int right, int bottom, int colour) {
    int found = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        found += png.at(x, y) == colour ? 1 : 0;
      }
    }
    return found;
  };
  // The outline in colour 3, inside it colour 0 but for the two texts.
  EXPECT_EQ(count(30, 440, 400, 440, 3), 371);
  EXPECT_EQ(count(30, 470, 400, 470, 3), 371);
  EXPECT_EQ(count(30, 440, 30, 470, 3), 31);
  EXPECT_EQ(count(400, 440, 400, 470, 3), 31);
  EXPECT_EQ(count(31, 441, 399, 469, 0) + count(31, 441, 399, 469, 3), 369 * 29);
  const int question = count(40, 450, 40 + 16 * 8 - 1, 457, 3);
  EXPECT_GT(question, 0);
  EXPECT_EQ(count(40 + 16 * 8, 441, 289, 469, 3), 0);
  EXPECT_GT(count(300, 450, 307, 457, 3), 0);  // the echo of "7"
  // Outside the strip nothing was drawn.
  EXPECT_EQ(png.at(29, 450), many_levels(29, 450));
  EXPECT_EQ(png.at(401, 450), many_levels(401, 450));
}

}  // namespace
}  // namespace raster_test
