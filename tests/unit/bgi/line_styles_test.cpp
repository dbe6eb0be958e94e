// Straight lines in their styles: patterns from bit 15 at the first end,
// three pixels across when thick, xor-ed in XOR_PUT, clipped as plain lines.
#include <vector>

#include "screen_fixture.h"

using namespace bgi;

namespace {

class LineStyles : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setcolor(15);
  }
};

struct PatternCase {
  int style;
  unsigned upattern;
  unsigned drawn;  // the classic pattern of the style
};

TEST_F(LineStyles, EachStyleRepeatsItsPatternFromTheFirstEnd) {
  const PatternCase cases[] = {
      {SOLID_LINE, 0, 0xFFFF},  {DOTTED_LINE, 0, 0xCCCC},       {CENTER_LINE, 0, 0xFC78},
      {DASHED_LINE, 0, 0xF8F8}, {USERBIT_LINE, 0x8001, 0x8001}, {USERBIT_LINE, 0x1234ABCD, 0xABCD},
  };
  for (const PatternCase& c : cases) {
    for (const bool backwards : {false, true}) {
      reset_for_tests();
      setcolor(15);
      setlinestyle(c.style, c.upattern, NORM_WIDTH);
      EXPECT_EQ(graphresult(), grOk);
      if (backwards) {
        line(60, 20, 10, 20);
      } else {
        line(10, 20, 60, 20);
      }
      for (int k = 0; k <= 50; ++k) {
        const int x = backwards ? 60 - k : 10 + k;
        const bool on = (c.drawn >> (15 - k % 16)) & 1;
        EXPECT_EQ(at(x, 20), on ? 15 : 0) << "style " << c.style << " step " << k;
      }
      EXPECT_EQ(getlinesettings().upattern, c.drawn);
    }
  }
}

TEST_F(LineStyles, ThePatternCountsAlongTheLongerAxis) {
  setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
  line(5, 5, 8, 40);  // steep: one pixel a row
  int drawn_rows = 0;
  for (int y = 5; y <= 40; ++y) {
    for (int x = 0; x < 12; ++x) {
      drawn_rows += at(x, y) == 15;
    }
    const bool on = (0xCCCC >> (15 - (y - 5) % 16)) & 1;
    int in_row = 0;
    for (int x = 0; x < 12; ++x) {
      in_row += at(x, y) == 15;
    }
    EXPECT_EQ(in_row, on ? 1 : 0) << "row " << y;
  }
  EXPECT_EQ(drawn_rows, 18);
}

// A thick line is the plain line and its two neighbours across the major
// axis: rows above and below for a flat line, columns beside a steep one, in
// every style and write mode (over a background, so that xor shows).
TEST_F(LineStyles, ThickLinesAreThreePlainLinesSideBySide) {
  struct Case {
    int x1, y1, x2, y2, dx, dy;
  } cases[] = {{20, 50, 300, 120, 0, 1}, {400, 30, 380, 400, 1, 0}, {100, 100, 100, 100, 0, 1}};
  auto start = [] {
    reset_for_tests();
    setfillstyle(SOLID_FILL, 3);
    bar(0, 0, 639, 239);
    setcolor(14);
  };
  for (const int style : {SOLID_LINE, DASHED_LINE}) {
    for (const int mode : {COPY_PUT, XOR_PUT}) {
      for (const Case& c : cases) {
        start();
        setlinestyle(style, 0, NORM_WIDTH);
        setwritemode(mode);
        for (int k = -1; k <= 1; ++k) {
          line(c.x1 + k * c.dx, c.y1 + k * c.dy, c.x2 + k * c.dx, c.y2 + k * c.dy);
        }
        const std::vector<std::uint8_t> three = whole_screen();
        start();
        setlinestyle(style, 0, THICK_WIDTH);
        setwritemode(mode);
        line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(whole_screen(), three) << "style " << style << " mode " << mode << " from "
                                         << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
      }
    }
  }
}

TEST_F(LineStyles, BadStylesAndWidthsAreRefusedAndChangeNothing) {
  setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
  for (const auto& [style, width] : {std::pair{5, 1}, {-1, 1}, {SOLID_LINE, 2}, {SOLID_LINE, 0}}) {
    setlinestyle(style, 0, width);
    EXPECT_EQ(graphresult(), grError);
    const LineSettings now = getlinesettings();
    EXPECT_EQ(now.linestyle, DASHED_LINE);
    EXPECT_EQ(now.thickness, THICK_WIDTH);
  }
}

TEST_F(LineStyles, XorTwiceRestoresTheScreen) {
  setfillstyle(HATCH_FILL, 4);
  bar(50, 50, 300, 250);
  circle(200, 150, 80);
  const std::vector<std::uint8_t> before = whole_screen();
  setwritemode(XOR_PUT);
  setcolor(9);
  const int points[] = {40, 40, 310, 90, 150, 260, 40, 40};
  for (int thickness : {NORM_WIDTH, THICK_WIDTH}) {
    setlinestyle(CENTER_LINE, 0, thickness);
    for (int pass = 0; pass < 2; ++pass) {
      line(10, 10, 400, 300);
      rectangle(60, 70, 280, 230);
      drawpoly(4, points);
      moveto(30, 200);
      lineto(330, 180);
      linerel(-20, 60);
    }
    EXPECT_EQ(whole_screen(), before) << "thickness " << thickness;
  }
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  const unsigned under = getpixel(100, 100);
  line(0, 100, 639, 100);
  EXPECT_EQ(getpixel(100, 100), under ^ 9u);
  setwritemode(COPY_PUT);
  line(0, 101, 639, 101);
  EXPECT_EQ(getpixel(100, 101), 9u);
}

TEST_F(LineStyles, ViewportsClipStyledLines) {
  setviewport(100, 100, 199, 149, 1);
  setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
  line(-50, 0, 300, 49);
  line(50, -100, 50, 300);
  rectangle(-10, -10, 110, 60);
  const Box ink = ink_box();
  EXPECT_GE(ink.left, 100);
  EXPECT_GE(ink.top, 100);
  EXPECT_LE(ink.right, 199);
  EXPECT_LE(ink.bottom, 149);
  EXPECT_EQ(at(150, 100), 15);  // the vertical line's thick middle, at the clip's top
}

TEST_F(LineStyles, MoverelAndLinerelMoveThePen) {
  moveto(10, 10);
  moverel(5, 7);
  EXPECT_EQ(getx(), 15);
  EXPECT_EQ(gety(), 17);
  linerel(20, 0);
  EXPECT_EQ(getx(), 35);
  EXPECT_EQ(count(15), 21);
  EXPECT_EQ(ink_box(), (Box{15, 17, 35, 17}));
}

}  // namespace
