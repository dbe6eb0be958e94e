#include "screen_fixture.h"

using namespace bgi;

class FloodfillTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setcolor(15);
  }
};

TEST_F(FloodfillTest, StopsAtTheBorderColour) {
  rectangle(10, 10, 60, 40);
  setfillstyle(SOLID_FILL, 4);
  floodfill(30, 20, 15);
  EXPECT_EQ(count(4), 49 * 29);
  EXPECT_EQ(at(11, 11), 4);
  EXPECT_EQ(at(59, 39), 4);
  EXPECT_EQ(at(10, 10), 15);
  EXPECT_EQ(at(61, 20), 0);
}

TEST_F(FloodfillTest, OtherColoursDoNotStopIt) {
  setcolor(13);
  line(0, 100, 639, 100);  // grid colour: the fill passes it
  setfillstyle(SOLID_FILL, 2);
  floodfill(5, 5, 15);
  EXPECT_EQ(count(2), kScreenWidth * kScreenHeight);
}

TEST_F(FloodfillTest, CircleOutlineHoldsTheFill) {
  circle(200, 200, 50);
  setfillstyle(SOLID_FILL, 4);
  floodfill(200, 200, 15);
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(at(200, 200), 4);
  EXPECT_EQ(at(200, 151), 4);
  EXPECT_EQ(ink_box(), (Box{150, 150, 250, 250}));
}

TEST_F(FloodfillTest, FillsWithAnchoredPattern) {
  rectangle(3, 5, 40, 30);
  setbkcolor(0);
  setfillstyle(XHATCH_FILL, 6);
  floodfill(20, 20, 15);
  const std::uint8_t rows[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  for (int y = 6; y < 30; ++y) {
    for (int x = 4; x < 40; ++x) {
      const bool set = (rows[y % 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(at(x, y), set ? 6 : 0) << x << "," << y;
    }
  }
}

TEST_F(FloodfillTest, WholeScreen) {
  setfillstyle(SLASH_FILL, 3);
  floodfill(320, 240, 15);
  EXPECT_GT(count(3), 0);
  EXPECT_EQ(count(3) + count(0), kScreenWidth * kScreenHeight);
  setfillstyle(SOLID_FILL, 5);
  floodfill(0, 479, 15);
  EXPECT_EQ(count(5), kScreenWidth * kScreenHeight);
}

TEST_F(FloodfillTest, SeedOnTheBorderFillsNothing) {
  rectangle(10, 10, 60, 40);
  setfillstyle(SOLID_FILL, 4);
  floodfill(10, 20, 15);
  EXPECT_EQ(count(4), 0);
}

TEST_F(FloodfillTest, SeedOffTheScreenFillsNothing) {
  setfillstyle(SOLID_FILL, 4);
  floodfill(-1, 0, 15);
  floodfill(640, 0, 15);
  floodfill(INT_MAX, INT_MIN, 15);
  EXPECT_EQ(count(4), 0);
}

// The classic traps: a fill that leaves the region as it was, and a fill in
// the border colour itself, must both end.
TEST_F(FloodfillTest, EndsWhenTheFillChangesNothingOrPaintsTheBorder) {
  rectangle(10, 10, 60, 40);
  setfillstyle(SOLID_FILL, 0);
  floodfill(30, 20, 15);
  EXPECT_EQ(count(15), 2 * 51 + 2 * 29);
  setfillstyle(SOLID_FILL, 15);
  floodfill(30, 20, 15);
  EXPECT_EQ(count(15), 51 * 31);
  EXPECT_EQ(at(9, 9), 0);
  setfillstyle(EMPTY_FILL, 4);
  floodfill(0, 0, 15);
  EXPECT_EQ(count(15), 51 * 31);
}

TEST_F(FloodfillTest, FourConnectedOnly) {
  // A diagonal wall lets no 4-connected fill through.
  line(0, 100, 100, 0);
  setfillstyle(SOLID_FILL, 2);
  floodfill(0, 0, 15);
  EXPECT_EQ(at(20, 20), 2);
  EXPECT_EQ(at(100, 100), 0);
  EXPECT_EQ(at(101, 0), 0);
}

TEST_F(FloodfillTest, BoundedByTheClippingViewport) {
  setviewport(100, 100, 199, 149, 1);
  setfillstyle(SOLID_FILL, 2);
  floodfill(10, 10, 15);
  EXPECT_EQ(count(2), 100 * 50);
  EXPECT_EQ(ink_box(), (Box{100, 100, 199, 149}));
}

TEST_F(FloodfillTest, RepeatedFillsSeeFreshMarks) {
  rectangle(10, 10, 20, 20);
  for (int colour = 1; colour < 15; ++colour) {
    setfillstyle(SOLID_FILL, colour);
    floodfill(15, 15, 15);
    ASSERT_EQ(count(colour), 81);
  }
}
