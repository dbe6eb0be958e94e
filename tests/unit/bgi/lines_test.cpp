#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

class LinesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setcolor(15);
  }
};

TEST_F(LinesTest, IncludesBothEndsInEitherDirection) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {
      {10, 10, 20, 10, 11}, {20, 30, 20, 10, 21}, {5, 5, 15, 9, 11},
      {50, 90, 40, 60, 31}, {7, 7, 7, 7, 1},
  };
  for (const Case& c : cases) {
    for (int reversed = 0; reversed < 2; ++reversed) {
      reset_for_tests();
      setcolor(15);
      if (reversed) {
        line(c.x2, c.y2, c.x1, c.y1);
      } else {
        line(c.x1, c.y1, c.x2, c.y2);
      }
      EXPECT_EQ(at(c.x1, c.y1), 15) << c.x1 << "," << c.y1;
      EXPECT_EQ(at(c.x2, c.y2), 15) << c.x2 << "," << c.y2;
      EXPECT_EQ(count(15), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
  }
}

TEST_F(LinesTest, OnePixelPerStepOfTheLongerAxis) {
  line(0, 0, 100, 37);
  for (int x = 0; x <= 100; ++x) {
    int in_column = 0;
    for (int y = 0; y < 40; ++y) {
      in_column += at(x, y) == 15;
    }
    EXPECT_EQ(in_column, 1) << "column " << x;
  }
  EXPECT_EQ(at(50, 19), 15);  // 18.5 rounds up
}

TEST_F(LinesTest, HorizontalAndVertical) {
  line(3, 100, 600, 100);
  line(320, 0, 320, 479);
  EXPECT_EQ(count(15), 598 + 480 - 1);
  EXPECT_EQ(ink_box(), (Box{3, 0, 600, 479}));
}

TEST_F(LinesTest, LinetoDrawsFromThePenAndMovesIt) {
  moveto(10, 10);
  lineto(30, 10);
  lineto(30, 40);
  EXPECT_EQ(getx(), 30);
  EXPECT_EQ(gety(), 40);
  EXPECT_EQ(count(15), 21 + 30);
  EXPECT_EQ(at(10, 10), 15);
  EXPECT_EQ(at(30, 40), 15);
}

TEST_F(LinesTest, RectangleOutlinesItsFourSides) {
  rectangle(10, 20, 30, 25);
  EXPECT_EQ(count(15), 2 * 21 + 2 * 4);
  EXPECT_EQ(ink_box(), (Box{10, 20, 30, 25}));
  EXPECT_EQ(at(20, 22), 0);
}

TEST_F(LinesTest, FarEndsAreClippedToTheScreenExactly) {
  line(INT_MIN, 100, INT_MAX, 100);
  EXPECT_EQ(count(15), 640);
  reset_for_tests();
  setcolor(15);
  line(-1000000000, -1000000000, 1000000000, 1000000000);  // the diagonal y = x
  EXPECT_EQ(count(15), 480);
  EXPECT_EQ(at(0, 0), 15);
  EXPECT_EQ(at(479, 479), 15);
  reset_for_tests();
  setcolor(15);
  line(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 5);
  line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  line(-5, 700, 700, -5);
}

// A line two thirds of int's range long that passes far above the screen
// (its start's remainder once overflowed on the way).
TEST_F(LinesTest, AFarLineAboveTheScreenDrawsNothing) {
  line(INT_MIN, 0, 1073741823, INT_MIN);
  EXPECT_EQ(count(15), 0);
}
