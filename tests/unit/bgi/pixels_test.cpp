#include <climits>
#include <cstring>
#include <vector>

#include "platform/bgi/screen_access.h"
#include "screen_fixture.h"

using namespace bgi;

using PixelsTest = ScreenTest;

TEST_F(PixelsTest, ColourKeepsItsLowFourBits) {
  putpixel(10, 20, 17);
  EXPECT_EQ(getpixel(10, 20), 1u);
  EXPECT_EQ(at(10, 20), 1);
  setcolor(31);
  EXPECT_EQ(getcolor(), 15);
  line(0, 0, 0, 0);
  EXPECT_EQ(at(0, 0), 15);
}

TEST_F(PixelsTest, ScreenLimits) {
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 479);
  EXPECT_EQ(getmaxcolor(), 15);
}

TEST_F(PixelsTest, PixelsOffTheScreenAreIgnoredAndReadAsZero) {
  putpixel(-1, 0, 15);
  putpixel(640, 0, 15);
  putpixel(0, 480, 15);
  putpixel(INT_MIN, INT_MAX, 15);
  EXPECT_EQ(count(15), 0);
  EXPECT_EQ(getpixel(-1, 0), 0u);
  EXPECT_EQ(getpixel(INT_MAX, INT_MAX), 0u);
}

// The background is what number 0 shows: setbkcolor changes that colour,
// and clears go on writing 0.
TEST_F(PixelsTest, CleardeviceWritesZeroWhichShowsTheBackground) {
  putpixel(5, 5, 9);
  cleardevice();
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
  setbkcolor(BROWN);
  putpixel(5, 5, 9);
  cleardevice();
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
  EXPECT_EQ(getbkcolor(), BROWN);
  EXPECT_EQ(shown_palette()[0].r, palette()[BROWN].r);
  EXPECT_EQ(shown_palette()[0].g, palette()[BROWN].g);
  setbkcolor(BLACK);
  EXPECT_EQ(shown_palette()[0].g, 0);
}

TEST_F(PixelsTest, ViewportMovesTheOriginAndClips) {
  setviewport(100, 50, 199, 149, 1);
  putpixel(0, 0, 4);
  EXPECT_EQ(at(100, 50), 4);
  EXPECT_EQ(getpixel(0, 0), 4u);
  putpixel(100, 0, 4);  // one past the right edge
  putpixel(-1, 0, 4);
  EXPECT_EQ(count(4), 1);
  setcolor(15);
  line(-50, 10, 500, 10);
  EXPECT_EQ(at(99, 60), 0);
  EXPECT_EQ(at(100, 60), 15);
  EXPECT_EQ(at(199, 60), 15);
  EXPECT_EQ(at(200, 60), 0);
}

TEST_F(PixelsTest, ViewportWithoutClipDrawsBeyondIt) {
  setviewport(100, 50, 199, 149, 0);
  putpixel(200, 0, 4);
  EXPECT_EQ(at(300, 50), 4);
}

TEST_F(PixelsTest, ClearviewportClearsOnlyTheViewport) {
  setbkcolor(0);
  setfillstyle(SOLID_FILL, 6);
  bar(0, 0, 639, 479);
  setviewport(10, 20, 29, 39, 1);
  clearviewport();
  EXPECT_EQ(count(0), 20 * 20);
  EXPECT_EQ(at(10, 20), 0);
  EXPECT_EQ(at(29, 39), 0);
  EXPECT_EQ(at(9, 20), 6);
  EXPECT_EQ(at(30, 39), 6);
}

// The pixel calls keep their own copy of the viewport: every change must
// reach it, and coordinates near the int limits plus the origin must not wrap
// onto the screen.
TEST_F(PixelsTest, PixelCallsFollowEveryViewportChange) {
  setviewport(600, 400, 639, 479, 1);
  for (const int x : {INT_MIN, INT_MIN + 1, -601, INT_MAX - 639, INT_MAX}) {
    for (const int y : {INT_MIN, -401, INT_MAX - 479, INT_MAX}) {
      putpixel(x, y, 15);
      EXPECT_EQ(getpixel(x, y), 0u) << x << ", " << y;
    }
  }
  EXPECT_EQ(count(15), 0);
  putpixel(-600, -400, 5);  // the screen's corner, outside the clip
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(getpixel(39, 79), 0u);
  putpixel(39, 79, 5);
  EXPECT_EQ(at(639, 479), 5);

  setviewport(600, 400, 639, 479, 0);  // same origin, no clip
  putpixel(-600, -400, 6);
  EXPECT_EQ(at(0, 0), 6);
  EXPECT_EQ(getpixel(-600, -400), 6u);

  setviewport(0, 0, 639, 479, 1);
  putpixel(300, 300, 7);
  EXPECT_EQ(at(300, 300), 7);
  EXPECT_EQ(getpixel(0, 0), 6u);
}

TEST_F(PixelsTest, InvalidViewportIsRefused) {
  setviewport(10, 10, 5, 20, 1);
  EXPECT_EQ(graphresult(), grError);
  setviewport(0, 0, 640, 479, 1);
  EXPECT_EQ(graphresult(), grError);
  putpixel(0, 0, 3);
  EXPECT_EQ(at(0, 0), 3);
}

TEST_F(PixelsTest, ChangedMarkIsTakenOnce) {
  take_changed();
  EXPECT_FALSE(take_changed());
  putpixel(1, 1, 1);
  EXPECT_TRUE(take_changed());
  EXPECT_FALSE(take_changed());
  getpixel(1, 1);
  EXPECT_FALSE(take_changed());
}

TEST_F(PixelsTest, PaletteIsTheStandardSixteenColours) {
  const auto& p = palette();
  EXPECT_EQ(p[0].r + p[0].g + p[0].b, 0);
  EXPECT_EQ(p[1].b, 0xAA);
  EXPECT_EQ(p[6].g, 0x55);  // brown, not dark yellow
  EXPECT_EQ(p[14].r, 0xFF);
  EXPECT_EQ(p[14].b, 0x55);
  EXPECT_EQ(p[15].r & p[15].g & p[15].b, 0xFF);
}
