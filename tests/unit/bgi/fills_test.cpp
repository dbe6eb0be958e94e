#include <array>

#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

using FillsTest = ScreenTest;

// The classic patterns, row by row, high bit leftmost.
constexpr std::array<std::array<std::uint8_t, 8>, 12> kClassic = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
}};

void expect_pattern(const std::array<std::uint8_t, 8>& rows, int fg, int bg, Box area,
                    const char* what) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      const bool set = (rows[static_cast<std::size_t>(y % 8)] >> (7 - x % 8)) & 1;
      ASSERT_EQ(getpixel(x, y), static_cast<unsigned>(set ? fg : bg))
          << what << " at " << x << "," << y;
    }
  }
}

// Corners off the 8-pixel grid show the pattern is anchored to the screen,
// not to the rectangle.
TEST_F(FillsTest, EveryClassicPatternBitForBit) {
  for (int style = EMPTY_FILL; style <= CLOSE_DOT_FILL; ++style) {
    reset_for_tests();
    setbkcolor(1);  // shown by number 0, which the clear bits write
    setfillstyle(style, 14);
    bar(13, 21, 50, 44);
    expect_pattern(kClassic[static_cast<std::size_t>(style)], 14, 0, {13, 21, 50, 44}, "style");
    EXPECT_EQ(at(12, 30), 0);
    EXPECT_EQ(at(51, 30), 0);
    EXPECT_EQ(at(30, 20), 0);
    EXPECT_EQ(at(30, 45), 0);
  }
}

TEST_F(FillsTest, UserPattern) {
  const std::array<std::uint8_t, 8> rows = {0x81, 0, 0xFF, 0, 0x3C, 0, 0x18, 0x55};
  setfillpattern(rows, 5);
  EXPECT_EQ(getfillpattern_style(), USER_FILL);
  bar(3, 3, 30, 30);
  expect_pattern(rows, 5, 0, {3, 3, 30, 30}, "user");
}

TEST_F(FillsTest, InvalidStyleIsRefusedAndKeepsTheOld) {
  setfillstyle(HATCH_FILL, 3);
  setfillstyle(13, 4);
  EXPECT_EQ(graphresult(), grError);
  setfillstyle(-1, 4);
  EXPECT_EQ(graphresult(), grError);
  EXPECT_EQ(getfillpattern_style(), HATCH_FILL);
  EXPECT_EQ(getfillcolor(), 3);
}

TEST_F(FillsTest, BarAcceptsReversedCornersAndClips) {
  setfillstyle(SOLID_FILL, 2);
  bar(50, 40, 10, 20);
  EXPECT_EQ(ink_box(), (Box{10, 20, 50, 40}));
  bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(count(2), kScreenWidth * kScreenHeight);
}

class Bar3dTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setcolor(15);
    setfillstyle(SOLID_FILL, 4);
  }
};

TEST_F(Bar3dTest, DepthZeroIsAFilledRectangleWithItsOutline) {
  bar3d(90, 461, 139, 477, 0, 1);
  EXPECT_EQ(ink_box(), (Box{90, 461, 139, 477}));
  EXPECT_EQ(count(15), 2 * 50 + 2 * 15);
  EXPECT_EQ(count(4), 48 * 15);
}

TEST_F(Bar3dTest, DepthRunsUpAndRightWithTheTop) {
  bar3d(100, 100, 200, 150, 10, 1);
  EXPECT_EQ(ink_box(), (Box{100, 90, 210, 150}));
  EXPECT_EQ(at(210, 140), 15);  // back edge's bottom
  EXPECT_EQ(at(205, 145), 15);  // depth line from the bottom right corner
  EXPECT_EQ(at(105, 95), 15);   // depth line from the top left corner
  EXPECT_EQ(at(150, 90), 15);   // back top edge
  EXPECT_EQ(at(205, 95), 15);   // depth line from the top right corner
  EXPECT_EQ(at(150, 95), 0);    // the top face is not filled
  EXPECT_EQ(at(205, 120), 0);   // nor the side
  EXPECT_EQ(at(150, 125), 4);
}

TEST_F(Bar3dTest, WithoutTopOnlyTheSide) {
  bar3d(100, 100, 200, 150, 10, 0);
  EXPECT_EQ(ink_box(), (Box{100, 90, 210, 150}));
  EXPECT_EQ(at(210, 90), 15);
  EXPECT_EQ(at(150, 90), 0);
  EXPECT_EQ(at(105, 95), 0);
  EXPECT_EQ(at(205, 95), 0);
  EXPECT_EQ(at(205, 145), 15);
}

TEST_F(Bar3dTest, EmptyFillClearsTheFaceToTheBackground) {
  setfillstyle(SOLID_FILL, 9);
  bar(0, 0, 100, 100);
  setfillstyle(EMPTY_FILL, 15);
  bar3d(10, 10, 50, 50, 0, 1);
  EXPECT_EQ(at(30, 30), 0);
  EXPECT_EQ(at(10, 30), 15);
  EXPECT_EQ(at(60, 30), 9);
}
