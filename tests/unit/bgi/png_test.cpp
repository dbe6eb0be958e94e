#include <string>

#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "screen_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"

using namespace bgi;

using PngTest = ScreenTest;

TEST_F(PngTest, WritesColourNumbersAndThePalette) {
  for (int c = 0; c < 16; ++c) {
    setfillstyle(SOLID_FILL, c);
    bar(c * 40, 0, c * 40 + 39, 479);
  }
  putpixel(1, 1, 9);
  putpixel(638, 478, 14);
  const std::string path = test_support::scratch_path("bgi_screen.png");
  std::string error;
  ASSERT_TRUE(write_png(path, &error)) << error;
  support::IndexedPng png;
  ASSERT_TRUE(support::read_indexed_png(path, &png, &error)) << error;
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  ASSERT_EQ(png.palette.size(), 16u);
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(png.palette[c].r, palette()[c].r);
    EXPECT_EQ(png.palette[c].g, palette()[c].g);
    EXPECT_EQ(png.palette[c].b, palette()[c].b);
  }
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(png.at(x, y), at(x, y)) << x << "," << y;
    }
  }
}

TEST_F(PngTest, UnwritablePathIsReported) {
  std::string error;
  EXPECT_FALSE(write_png("/nonexistent-dir/screen.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/screen.png"), std::string::npos);
}

TEST_F(PngTest, ReaderRefusesWhatIsNotAnIndexedPng) {
  const std::string path = test_support::scratch_path("not_a.png");
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("hello", f);
  fclose(f);
  support::IndexedPng png;
  std::string error;
  EXPECT_FALSE(support::read_indexed_png(path, &png, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(support::read_indexed_png(path + ".missing", &png, &error));
}
