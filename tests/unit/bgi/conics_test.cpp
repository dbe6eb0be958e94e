#include <climits>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

class ConicsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setcolor(15);
  }
};

TEST_F(ConicsTest, CirclePixelsLieOnTheRadiusAndAreSymmetric) {
  for (int r : {1, 5, 19, 100, 230}) {
    reset_for_tests();
    setcolor(15);
    circle(320, 240, r);
    int pixels = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (at(x, y) != 15) {
          continue;
        }
        ++pixels;
        const int dx = x - 320, dy = y - 240;
        EXPECT_LE(std::abs(std::hypot(dx, dy) - r), 0.5 + 1e-9)
            << "r " << r << " at " << dx << "," << dy;
        EXPECT_EQ(at(320 - dx, y), 15);
        EXPECT_EQ(at(x, 240 - dy), 15);
        EXPECT_EQ(at(320 + dy, 240 + dx), 15);  // symmetric about the diagonal
      }
    }
    EXPECT_EQ(ink_box(), (Box{320 - r, 240 - r, 320 + r, 240 + r}));
    EXPECT_GE(pixels, static_cast<int>(4 * std::sqrt(2) * r) - 8);  // octants meet without gaps
  }
}

TEST_F(ConicsTest, CircleOutlineIsEightConnected) {
  circle(100, 100, 37);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (at(x, y) != 15) {
        continue;
      }
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          neighbours += (dx || dy) && at(x + dx, y + dy) == 15;
        }
      }
      EXPECT_GE(neighbours, 2) << x << "," << y;
    }
  }
}

TEST_F(ConicsTest, ArcRunsCounterClockwiseFromStartToEnd) {
  arc(200, 200, 0, 90, 50);
  EXPECT_EQ(at(250, 200), 15);
  EXPECT_EQ(at(200, 150), 15);
  EXPECT_EQ(ink_box(), (Box{200, 150, 250, 200}));
}

TEST_F(ConicsTest, ArcAcrossZeroDegrees) {
  arc(200, 200, 270, 90, 30);  // the right half
  EXPECT_EQ(ink_box(), (Box{200, 170, 230, 230}));
  reset_for_tests();
  setcolor(15);
  arc(200, 200, 90, 270, 30);  // the left half
  EXPECT_EQ(ink_box(), (Box{170, 170, 200, 230}));
}

TEST_F(ConicsTest, EllipseReachesItsFourExtremes) {
  ellipse(300, 200, 0, 360, 120, 45);
  EXPECT_EQ(at(420, 200), 15);
  EXPECT_EQ(at(180, 200), 15);
  EXPECT_EQ(at(300, 155), 15);
  EXPECT_EQ(at(300, 245), 15);
  EXPECT_EQ(ink_box(), (Box{180, 155, 420, 245}));
}

TEST_F(ConicsTest, EllipticArcOfTheUpperHalf) {
  ellipse(300, 200, 0, 180, 60, 20);
  EXPECT_EQ(ink_box(), (Box{240, 180, 360, 200}));
}

TEST_F(ConicsTest, FullCircleEllipseIsTheCircle) {
  circle(100, 100, 40);
  const int circle_pixels = count(15);
  reset_for_tests();
  setcolor(15);
  ellipse(100, 100, 0, 360, 40, 40);
  EXPECT_EQ(count(15), circle_pixels);
}

TEST_F(ConicsTest, PiesliceIsFilledWithThePatternAndOutlined) {
  setfillstyle(LINE_FILL, 4);
  pieslice(300, 200, 0, 90, 60);
  EXPECT_EQ(at(360, 200), 15);  // the arc's start
  EXPECT_EQ(at(300, 140), 15);  // its end
  EXPECT_EQ(at(330, 200), 15);  // the radius along 0 degrees
  EXPECT_EQ(at(300, 170), 15);  // the radius along 90 degrees
  EXPECT_EQ(ink_box(), (Box{300, 140, 360, 200}));
  // LINE_FILL: rows 0, 1 of every 8 set, 2, 3 clear.
  for (int y = 160; y < 195; ++y) {
    const bool set = (y % 4) < 2;
    EXPECT_EQ(at(320, y), set ? 4 : 0) << "row " << y;
  }
  EXPECT_EQ(at(290, 180), 0);  // outside the angles
}

TEST_F(ConicsTest, PiesliceWholeTurnIsAFilledDisc) {
  setfillstyle(SOLID_FILL, 2);
  pieslice(100, 100, 0, 360, 20);
  EXPECT_EQ(at(100, 100), 2);
  EXPECT_EQ(at(85, 110), 2);
  EXPECT_EQ(at(80, 100), 15);
  EXPECT_EQ(ink_box(), (Box{80, 80, 120, 120}));
}

TEST_F(ConicsTest, NegativeRadiiDrawNothing) {
  circle(320, 240, -5);
  ellipse(10, 10, 0, 360, -1, 5);
  pieslice(320, 240, 0, 90, -7);
  EXPECT_EQ(count(15), 0);
}

// Radii and centres at the ends of int: only what of the shape crosses the
// screen is drawn, in the shape's place.
struct WildConic {
  const char* name;
  void (*draw)();
  int white;  // pixels drawn (colour 15)
  Box box;    // where; {-1, ...} for nothing
};

void PrintTo(const WildConic& conic, std::ostream* out) {
  *out << conic.name;
}

class WildConics : public ConicsTest, public ::testing::WithParamInterface<WildConic> {};

TEST_P(WildConics, DrawOnlyWhatCrossesTheScreen) {
  GetParam().draw();
  EXPECT_EQ(count(15), GetParam().white);
  EXPECT_EQ(ink_box(), GetParam().box);
}

constexpr Box kNothing{-1, -1, -1, -1};
constexpr Box kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

INSTANTIATE_TEST_SUITE_P(
    EndsOfInt, WildConics,
    ::testing::Values(
        WildConic{"CircleAroundTheScreen", [] { circle(320, 240, INT_MAX); }, 0, kNothing},
        WildConic{"CircleFarAway", [] { circle(INT_MIN, INT_MAX, INT_MAX); }, 0, kNothing},
        WildConic{"ArcFarAway", [] { arc(INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 0,
                  kNothing},
        // Its top and bottom rows across the whole screen.
        WildConic{"FlatEllipse", [] { ellipse(320, 240, 0, 360, INT_MAX, 1); }, 2 * kScreenWidth,
                  Box{0, 239, kScreenWidth - 1, 241}},
        // A vertical line through the whole screen.
        WildConic{"ThinEllipse", [] { ellipse(320, 240, 0, 360, 0, INT_MAX); }, kScreenHeight,
                  Box{320, 0, 320, kScreenHeight - 1}},
        WildConic{"PiesliceFarAway", [] { pieslice(INT_MIN, INT_MIN, 10, 20, INT_MAX); }, 0,
                  kNothing}),
    [](const auto& info) { return std::string(info.param.name); });

// All of the screen but the one-degree wedge from 359 to 360 degrees, right of
// the centre and just below it.
TEST_F(ConicsTest, PiesliceBeyondTheScreenFillsAllButItsMissingWedge) {
  pieslice(320, 240, 0, 359, INT_MAX);
  EXPECT_EQ(ink_box(), kWholeScreen);
  int unfilled = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (at(x, y) == 0) {
        ++unfilled;
        EXPECT_GT(x, 320) << x << ", " << y;
        EXPECT_GE(y, 240) << x << ", " << y;
        // tan(1 degree) of the distance, and a pixel for the outline's width.
        EXPECT_LE(y - 240, (x - 320) * 0.01746 + 1) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(unfilled, 595);
  EXPECT_EQ(count(15), kScreenWidth * kScreenHeight - 595);
}

TEST_F(ConicsTest, HugeCircleThroughTheScreenIsDrawnThere) {
  // A circle of radius one million whose bottom grazes row 100.
  circle(320, 100 - 1000000, 1000000);
  EXPECT_EQ(at(320, 100), 15);
  EXPECT_EQ(at(320, 101), 0);
  EXPECT_EQ(at(320, 99), 0);
}
