// The C library's promise for bad calls: each has a stated result and none
// reads or writes outside the screen or the caller's buffer (the sanitizer
// build checks the second half).
#include <conio.h>
#include <graphics.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"

namespace {

std::vector<unsigned char> screen_copy() {
  const unsigned char* s = zorbel_screen();
  return {s, s + 640 * 480};
}

class GraphicsCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBEL_GRAPHICS", "headless", 1);
    unsetenv("ZORBEL_GRAPHICS_PNG");
    closegraph();
    bgi::reset_for_tests();
    graphresult();
  }
  void TearDown() override { closegraph(); }

  void start() {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }
};

struct Call {
  const char* name;
  std::function<void()> make;
};

// Every call that draws or asks, made before initgraph: nothing drawn, and
// graphresult names the missing start.
TEST_F(GraphicsCalls, EveryCallBeforeInitgraphDrawsNothingAndSaysSo) {
  std::vector<unsigned char> image(64, 0);
  const char pattern[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<Call> calls = {
      {"cleardevice", [] { cleardevice(); }},
      {"setviewport", [] { setviewport(0, 0, 10, 10, 1); }},
      {"clearviewport", [] { clearviewport(); }},
      {"getmaxx", [] { EXPECT_EQ(getmaxx(), 0); }},
      {"getmaxy", [] { EXPECT_EQ(getmaxy(), 0); }},
      {"getmaxcolor", [] { EXPECT_EQ(getmaxcolor(), 0); }},
      {"setbkcolor", [] { setbkcolor(RED); }},
      {"getbkcolor", [] { EXPECT_EQ(getbkcolor(), 0); }},
      {"setcolor", [] { setcolor(RED); }},
      {"getcolor", [] { EXPECT_EQ(getcolor(), 0); }},
      {"line", [] { line(0, 0, 100, 100); }},
      {"moveto", [] { moveto(5, 5); }},
      {"lineto", [] { lineto(50, 50); }},
      {"getx", [] { EXPECT_EQ(getx(), 0); }},
      {"gety", [] { EXPECT_EQ(gety(), 0); }},
      {"rectangle", [] { rectangle(1, 1, 50, 50); }},
      {"circle", [] { circle(100, 100, 20); }},
      {"arc", [] { arc(100, 100, 0, 90, 20); }},
      {"ellipse", [] { ellipse(100, 100, 0, 360, 20, 10); }},
      {"pieslice", [] { pieslice(100, 100, 0, 90, 20); }},
      {"bar", [] { bar(1, 1, 50, 50); }},
      {"bar3d", [] { bar3d(1, 1, 50, 50, 5, 1); }},
      {"floodfill", [] { floodfill(100, 100, WHITE); }},
      {"setfillstyle", [] { setfillstyle(SOLID_FILL, RED); }},
      {"setfillpattern", [&] { setfillpattern(pattern, RED); }},
      {"settextstyle", [] { settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4); }},
      {"settextjustify", [] { settextjustify(CENTER_TEXT, CENTER_TEXT); }},
      {"outtextxy", [] { outtextxy(10, 10, "text"); }},
      {"outtext", [] { outtext("text"); }},
      {"textwidth", [] { EXPECT_EQ(textwidth("text"), 0); }},
      {"textheight", [] { EXPECT_EQ(textheight("text"), 0); }},
      {"imagesize", [] { EXPECT_EQ(imagesize(0, 0, 5, 5), 0u); }},
      {"getimage", [&] { getimage(0, 0, 5, 5, image.data()); }},
      {"putimage", [&] { putimage(0, 0, image.data(), COPY_PUT); }},
      {"getpixel", [] { EXPECT_EQ(getpixel(1, 1), 0u); }},
      {"putpixel", [] { putpixel(1, 1, WHITE); }},
      {"zorbel_bezier", [] { zorbel_bezier(0, 0, 100, 0, 100, 100, 0, 100); }},
  };
  const std::vector<unsigned char> before = screen_copy();
  const std::vector<unsigned char> image_before = image;
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    call.make();
    EXPECT_EQ(graphresult(), grNoInitGraph);
    EXPECT_EQ(graphresult(), grOk) << "reading the result resets it";
  }
  EXPECT_EQ(screen_copy(), before);
  EXPECT_EQ(image, image_before) << "getimage wrote into the buffer";
}

TEST_F(GraphicsCalls, AfterClosegraphCallsAreRefusedAgain) {
  start();
  closegraph();
  const std::vector<unsigned char> before = screen_copy();
  bar(0, 0, 639, 479);
  EXPECT_EQ(graphresult(), grNoInitGraph);
  EXPECT_EQ(screen_copy(), before);
}

struct Start {
  const char* name;
  int driver, mode;
  int result;        // graphresult() after initgraph
  int driver_after;  // *graphdriver after initgraph
};

TEST_F(GraphicsCalls, InitgraphDetectsVgaAndRefusesOtherDevices) {
  const std::vector<Start> starts = {
      {"detect", DETECT, 77, grOk, VGA},
      {"vga hi", VGA, VGAHI, grOk, VGA},
      {"vga lo", VGA, VGALO, grOk, VGA},
      {"vga mode 3", VGA, 3, grInvalidMode, grInvalidMode},
      {"ega", EGA, EGAHI, grOk, EGA},
      {"cga", CGA, CGAHI, grNotDetected, grNotDetected},
      {"negative", -7, 0, grInvalidDriver, grInvalidDriver},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.name);
    int driver = s.driver, mode = s.mode;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), s.result);
    EXPECT_EQ(driver, s.driver_after);
    if (s.result != grOk) {
      line(0, 0, 10, 10);
      EXPECT_EQ(graphresult(), grNoInitGraph) << "a refused start leaves graphics off";
    }
    closegraph();
  }
  initgraph(nullptr, nullptr, nullptr);
  EXPECT_EQ(graphresult(), grOk) << "no driver, mode or path: detection";
  EXPECT_EQ(getmaxx(), 639);
}

TEST_F(GraphicsCalls, InitgraphWhileOnStartsAgainInPlace) {
  start();
  setcolor(RED);
  bar(0, 0, 10, 10);
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(getcolor(), WHITE) << "settings back to their start";
  EXPECT_EQ(getpixel(5, 5), 0u) << "the screen cleared";
}

struct BadArgument {
  const char* name;
  std::function<void()> make;
  int result;  // graphresult() afterwards
  std::function<void()> check;
};

// After initgraph: out-of-range values. Each gives its result and draws
// within the screen (any picture it draws is checked elsewhere).
TEST_F(GraphicsCalls, OutOfRangeArgumentsGiveTheirResults) {
  start();
  const std::vector<BadArgument> cases = {
      {"font number", [] { settextstyle(11, HORIZ_DIR, 2); }, grInvalidFontNum,
       [] { EXPECT_EQ(textheight("H"), 16) << "the default font at size 2"; }},
      {"negative font", [] { settextstyle(-1, HORIZ_DIR, 1); }, grInvalidFontNum, nullptr},
      {"size above 10", [] { settextstyle(DEFAULT_FONT, HORIZ_DIR, 99); }, grOk,
       [] { EXPECT_EQ(textheight("H"), 80); }},
      {"size below 1", [] { settextstyle(DEFAULT_FONT, HORIZ_DIR, -5); }, grOk,
       [] { EXPECT_EQ(textheight("H"), 8); }},
      {"direction", [] { settextstyle(DEFAULT_FONT, 7, 1); }, grOk,
       [] { EXPECT_EQ(textwidth("HH"), 16) << "horizontal"; }},
      {"justification", [] { settextjustify(3, -1); }, grError, nullptr},
      {"fill pattern above", [] { setfillstyle(USER_FILL + 1, RED); }, grError, nullptr},
      {"fill pattern below", [] { setfillstyle(-1, RED); }, grError, nullptr},
      {"null user pattern", [] { setfillpattern(nullptr, RED); }, grError, nullptr},
      {"colour above 15", [] { setcolor(16 + YELLOW); }, grOk,
       [] { EXPECT_EQ(getcolor(), YELLOW) << "the low four bits"; }},
      {"negative colour", [] { setbkcolor(-1); }, grOk, [] { EXPECT_EQ(getbkcolor(), WHITE); }},
      {"viewport off the screen", [] { setviewport(-1, 0, 100, 100, 1); }, grError, nullptr},
      {"viewport past the edge", [] { setviewport(0, 0, 640, 479, 1); }, grError, nullptr},
      {"viewport inside out", [] { setviewport(100, 100, 50, 50, 1); }, grError, nullptr},
      {"negative radius", [] { circle(320, 240, -10); }, grOk, nullptr},
      {"negative pie radius", [] { pieslice(320, 240, 0, 90, -10); }, grOk, nullptr},
      {"huge radii", [] { ellipse(320, 240, 0, 360, INT_MAX, INT_MAX); }, grOk, nullptr},
      {"huge pie", [] { pieslice(INT_MIN, INT_MIN, -720, 7200, INT_MAX); }, grOk, nullptr},
      {"far line", [] { line(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, grOk, nullptr},
      {"far bar", [] { bar3d(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 1); }, grOk, nullptr},
      {"far fill", [] { floodfill(INT_MAX, -5, WHITE); }, grOk, nullptr},
      {"far pixel", [] { putpixel(INT_MIN, INT_MAX, WHITE); }, grOk,
       [] { EXPECT_EQ(getpixel(INT_MIN, INT_MAX), 0u); }},
      {"far text", [] { outtextxy(INT_MAX, INT_MIN, "far"); }, grOk, nullptr},
      {"null text", [] { outtextxy(10, 10, nullptr); }, grOk,
       [] { EXPECT_EQ(textwidth(nullptr), 0); }},
      {"null outtext", [] { outtext(nullptr); }, grOk, nullptr},
      {"image too wide", [] { EXPECT_EQ(imagesize(0, 0, 70000, 1), 0u); }, grError, nullptr},
      {"null image", [] { putimage(0, 0, nullptr, COPY_PUT); }, grOk, nullptr},
      {"null image buffer", [] { getimage(0, 0, 10, 10, nullptr); }, grOk, nullptr},
      {"unknown put op",
       [] {
         std::vector<unsigned char> image(imagesize(0, 0, 3, 3));
         getimage(0, 0, 3, 3, image.data());
         putimage(5, 5, image.data(), 99);
       },
       grOk, nullptr},
      {"png to nowhere", [] { EXPECT_EQ(zorbel_write_png("/no/such/folder/x.png"), -1); },
       grIOerror, nullptr},
      {"png without a name", [] { EXPECT_EQ(zorbel_write_png(nullptr), -1); }, grIOerror, nullptr},
      {"unknown error code", [] { EXPECT_STREQ(grapherrormsg(12345), "Unknown error"); }, grOk,
       nullptr},
  };
  for (const BadArgument& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    EXPECT_EQ(graphresult(), c.result);
    if (c.check) {
      c.check();
    }
    setviewport(0, 0, 639, 479, 1);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    graphresult();
  }
}

// getimage writes exactly imagesize bytes for any rectangle, on the screen
// or off it, in any corner order; the sanitizers catch one byte more.
TEST_F(GraphicsCalls, GetimageFillsExactlyImagesizeBytes) {
  start();
  struct Rect {
    int left, top, right, bottom;
  };
  const std::vector<Rect> rects = {
      {0, 0, 0, 0},           {0, 0, 639, 479},
      {-100, -100, 700, 600}, {639, 479, 0, 0},
      {-5000, 10, -4000, 20}, {600, 400, 65000, 401},
      {10, 10, 10, 65534},    {INT_MAX - 10, 0, INT_MAX, 3},
  };
  for (const Rect& r : rects) {
    SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                 std::to_string(r.right) + "," + std::to_string(r.bottom));
    const unsigned size = imagesize(r.left, r.top, r.right, r.bottom);
    ASSERT_GT(size, 4u);
    std::vector<unsigned char> image(size);
    getimage(r.left, r.top, r.right, r.bottom, image.data());
    putimage(r.left, r.top, image.data(), XOR_PUT);
    EXPECT_EQ(graphresult(), grOk);
  }
}

TEST_F(GraphicsCalls, KeysInMemoryComeOnTheVirtualClock) {
  start();
  EXPECT_EQ(kbhit(), 0) << "no input script, the budget not spent";
  EXPECT_EQ(getch(), 27) << "Escape at the budget, at once";
  EXPECT_EQ(kbhit(), 1);
  closegraph();
  EXPECT_EQ(kbhit(), 1) << "no graphics, no waiting";
  EXPECT_EQ(getch(), 27);
}

}  // namespace
