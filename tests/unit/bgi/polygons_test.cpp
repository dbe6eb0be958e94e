// Polygons, filled ellipses and sectors against the plain calls that draw
// the same pixels.
#include <vector>

#include "screen_fixture.h"

using namespace bgi;

namespace {

class Polygons : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    start();
  }
  static void start() {
    reset_for_tests();
    setcolor(14);
    setfillstyle(XHATCH_FILL, 3);
  }
};

TEST_F(Polygons, ARectangleFillsAsBarAndRectangle) {
  struct Case {
    int l, t, r, b;
  } cases[] = {{20, 30, 200, 140}, {300, 300, 301, 450}, {-40, -40, 60, 60}, {600, 400, 700, 500}};
  for (const Case& c : cases) {
    start();
    bar(c.l, c.t, c.r, c.b);
    rectangle(c.l, c.t, c.r, c.b);
    const std::vector<std::uint8_t> plain = whole_screen();
    start();
    const int points[] = {c.l, c.t, c.r, c.t, c.r, c.b, c.l, c.b};
    fillpoly(4, points);
    EXPECT_EQ(whole_screen(), plain) << c.l << "," << c.t << " " << c.r << "," << c.b;
  }
}

TEST_F(Polygons, DrawpolyJoinsThePointsInOrderOnly) {
  const int points[] = {10, 10, 100, 10, 100, 80};
  drawpoly(3, points);
  const std::vector<std::uint8_t> open = whole_screen();
  start();
  line(10, 10, 100, 10);
  line(100, 10, 100, 80);
  EXPECT_EQ(whole_screen(), open);
}

TEST_F(Polygons, AStarFillsItsPointsAndNotItsCentre) {
  setfillstyle(SOLID_FILL, 4);
  // A pentagram drawn in one stroke: its centre is crossed twice.
  const int star[] = {320, 100, 400, 340, 190, 190, 450, 190, 240, 340};
  fillpoly(5, star);
  EXPECT_EQ(at(320, 240), 0);  // the centre
  EXPECT_EQ(at(320, 140), 4);  // the top point
  EXPECT_EQ(at(230, 200), 4);  // the left point
  EXPECT_EQ(at(320, 100), 14);
  EXPECT_EQ(ink_box(), (Box{190, 100, 450, 340}));
}

TEST_F(Polygons, ViewportsMoveAndClipPolygons) {
  setviewport(100, 100, 200, 160, 1);
  setfillstyle(SOLID_FILL, 3);
  const int points[] = {-50, -50, 300, 0, 50, 300};
  fillpoly(3, points);
  EXPECT_EQ(ink_box(), (Box{100, 100, 200, 160}));
  EXPECT_EQ(at(150, 120), 3);
}

TEST_F(Polygons, BadPointListsAreRefused) {
  fillpoly(3, nullptr);
  EXPECT_EQ(graphresult(), grError);
  drawpoly(-1, nullptr);
  EXPECT_EQ(graphresult(), grError);
  fillpoly(0, nullptr);
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
}

TEST_F(Polygons, FillellipseAndSectorOfACircleArePieslices) {
  struct Case {
    int st, en;
  } cases[] = {{0, 360}, {30, 120}, {200, 10}, {90, 91}};
  for (const Case& c : cases) {
    start();
    pieslice(300, 200, c.st, c.en, 77);
    const std::vector<std::uint8_t> pie = whole_screen();
    start();
    sector(300, 200, c.st, c.en, 77, 77);
    EXPECT_EQ(whole_screen(), pie) << c.st << " " << c.en;
  }
  start();
  fillellipse(300, 200, 77, 77);
  const std::vector<std::uint8_t> filled = whole_screen();
  start();
  pieslice(300, 200, 0, 360, 77);
  EXPECT_EQ(whole_screen(), filled);
}

TEST_F(Polygons, AFilledEllipseIsItsOutlineAroundItsFill) {
  fillellipse(320, 240, 120, 50);
  const std::vector<std::uint8_t> filled = whole_screen();
  start();
  ellipse(320, 240, 0, 360, 120, 50);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    if (screen_pixels()[i] == 14) {
      ASSERT_EQ(filled[static_cast<std::size_t>(i)], 14) << "outline pixel " << i;
    }
  }
  EXPECT_EQ(ink_box(), (Box{200, 190, 440, 290}));
  start();
  fillellipse(320, 240, 120, 50);
  EXPECT_EQ(ink_box(), (Box{200, 190, 440, 290}));
  EXPECT_NE(at(320, 240), 0);
  EXPECT_EQ(at(205, 195), 0);  // outside, in the box's corner
}

TEST_F(Polygons, AnEllipticSectorEndsOnItsRadii) {
  sector(320, 240, 0, 90, 100, 40);
  EXPECT_EQ(at(420, 240), 14);                         // the end at 0 degrees
  EXPECT_EQ(at(320, 200), 14);                         // at 90 degrees
  EXPECT_EQ(at(370, 230), 3 * ((at(370, 230) != 0)));  // inside: the fill pattern or a hole
  EXPECT_EQ(ink_box(), (Box{320, 200, 420, 240}));
}

TEST_F(Polygons, GetarccoordsGivesTheLastArcsEnds) {
  arc(100, 120, 0, 90, 50);
  ArcCoords a = getarccoords();
  EXPECT_EQ((std::vector<int>{a.x, a.y, a.xstart, a.ystart, a.xend, a.yend}),
            (std::vector<int>{100, 120, 150, 120, 100, 70}));
  sector(300, 300, 180, 270, 40, 20);
  a = getarccoords();
  EXPECT_EQ((std::vector<int>{a.x, a.y, a.xstart, a.ystart, a.xend, a.yend}),
            (std::vector<int>{300, 300, 260, 300, 300, 320}));
}

TEST_F(Polygons, ThickConicsAreThreeRadiiWide) {
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  circle(200, 200, 30);
  const std::vector<std::uint8_t> thick = whole_screen();
  start();
  for (int r : {29, 30, 31}) {
    circle(200, 200, r);
  }
  EXPECT_EQ(whole_screen(), thick);
}

}  // namespace
