#include <cstring>
#include <vector>

#include "platform/bgi/screen_access.h"
#include "screen_fixture.h"

using namespace bgi;

class ImagesTest : public ScreenTest {
 protected:
  // A screen where every pixel differs from its neighbours.
  static void draw_noise() {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        putpixel(x, y, (x * 7 + y * 13 + (x * y) % 5) & 15);
      }
    }
  }
  static std::vector<std::uint8_t> snapshot() {
    return {screen_pixels(), screen_pixels() + kScreenWidth * kScreenHeight};
  }
};

TEST_F(ImagesTest, SizeOfAFullWidthBandIsBeyondSixteenBits) {
  const std::uint32_t band = imagesize(0, 0, 639, 120);
  EXPECT_GT(band, 65535u);
  EXPECT_EQ(band, 4u + 640u * 121u);
  EXPECT_EQ(imagesize(0, 0, 0, 0), 5u);
  EXPECT_EQ(imagesize(639, 120, 0, 0), band);
}

TEST_F(ImagesTest, FourBandsSaveAndRestoreEveryPixel) {
  draw_noise();
  const auto before = snapshot();
  const std::uint32_t size = imagesize(0, 0, 639, 120);
  std::vector<std::vector<std::uint8_t>> bands(4, std::vector<std::uint8_t>(size));
  for (int k = 0; k < 4; ++k) {
    getimage(0, k * 121, 639, k * 121 + 120, bands[static_cast<std::size_t>(k)].data());
  }
  setfillstyle(SOLID_FILL, 9);
  bar(0, 0, 639, 479);
  for (int k = 0; k < 4; ++k) {
    putimage(0, k * 121, bands[static_cast<std::size_t>(k)].data(), COPY_PUT);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ImagesTest, RoundTripOfASmallRectangleElsewhere) {
  draw_noise();
  std::vector<std::uint8_t> image(imagesize(10, 20, 29, 24));
  getimage(10, 20, 29, 24, image.data());
  putimage(300, 400, image.data(), COPY_PUT);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(at(300 + x, 400 + y), at(10 + x, 20 + y));
    }
  }
}

TEST_F(ImagesTest, PutOperations) {
  struct Case {
    int op, screen, image, expected;
  } cases[] = {
      {COPY_PUT, 0b1100, 0b1010, 0b1010}, {XOR_PUT, 0b1100, 0b1010, 0b0110},
      {OR_PUT, 0b1100, 0b1010, 0b1110},   {AND_PUT, 0b1100, 0b1010, 0b1000},
      {NOT_PUT, 0b1100, 0b1010, 0b0101},
  };
  for (const Case& c : cases) {
    putpixel(0, 0, c.image);
    std::vector<std::uint8_t> image(imagesize(0, 0, 0, 0));
    getimage(0, 0, 0, 0, image.data());
    putpixel(5, 5, c.screen);
    putimage(5, 5, image.data(), c.op);
    EXPECT_EQ(at(5, 5), c.expected) << "op " << c.op;
  }
}

TEST_F(ImagesTest, PutKeepsTheLowFourBitsOfForeignBytes) {
  std::uint8_t image[4 + 2] = {2, 0, 1, 0, 0xF3, 0x17};
  putimage(0, 0, image, COPY_PUT);
  EXPECT_EQ(at(0, 0), 3);
  EXPECT_EQ(at(1, 0), 7);
}

TEST_F(ImagesTest, PartsOffTheScreenAreNeitherReadNorWritten) {
  draw_noise();
  const auto before = snapshot();
  // The last band of a 480-row screen reaches row 483.
  std::vector<std::uint8_t> band(imagesize(0, 363, 639, 483));
  getimage(0, 363, 639, 483, band.data());
  for (std::size_t i = 4 + 117 * 640; i < band.size(); ++i) {
    ASSERT_EQ(band[i], 0) << "byte " << i;  // rows 480 to 483 are stored as 0
  }
  putimage(0, 363, band.data(), COPY_PUT);
  EXPECT_EQ(snapshot(), before);
  std::vector<std::uint8_t> above(imagesize(0, -5, 639, 2));
  getimage(0, -5, 639, 2, above.data());
  EXPECT_EQ(above[4], 0);
  EXPECT_EQ(above[4 + 5 * 640 + 7], before[7]);
  std::vector<std::uint8_t> left(imagesize(-3, 0, 9, 0));
  getimage(-3, 0, 9, 0, left.data());
  EXPECT_EQ(left[4], 0);
  EXPECT_EQ(left[4 + 3 + 9], before[9]);
  // An image laid partly beyond the right and bottom edges is clipped.
  std::vector<std::uint8_t> image(imagesize(0, 0, 99, 99), 0);
  getimage(0, 0, 99, 99, image.data());
  putimage(600, 450, image.data(), COPY_PUT);
  putimage(-50, -50, image.data(), COPY_PUT);
  EXPECT_EQ(at(639, 479), before[29 * kScreenWidth + 39]);
  EXPECT_EQ(at(0, 0), before[50 * kScreenWidth + 50]);
}

TEST_F(ImagesTest, RectangleTooLargeForTheHeaderIsRefused) {
  EXPECT_EQ(imagesize(INT_MIN, 0, INT_MAX, 0), 0u);
  EXPECT_EQ(graphresult(), grError);
  std::uint8_t untouched[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  getimage(INT_MIN, INT_MIN, INT_MAX, INT_MAX, untouched);
  EXPECT_EQ(untouched[0], 1);
  EXPECT_EQ(untouched[7], 8);
}

TEST_F(ImagesTest, PutAtFarPositionsDrawsNothing) {
  std::vector<std::uint8_t> image(imagesize(0, 0, 99, 99));
  getimage(0, 0, 99, 99, image.data());
  putpixel(0, 0, 1);
  putimage(INT_MAX, INT_MAX, image.data(), COPY_PUT);
  putimage(INT_MIN, INT_MIN, image.data(), XOR_PUT);
  putimage(-70000, 0, image.data(), COPY_PUT);
  EXPECT_EQ(count(1), 1);
}
