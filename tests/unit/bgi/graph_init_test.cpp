#include <string>

#include "platform/bgi/host_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

using GraphInitTest = ScreenTest;

TEST_F(GraphInitTest, DetectGivesVgaHighResolution) {
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHI);
  EXPECT_TRUE(graphics_active());
  closegraph();
  EXPECT_FALSE(graphics_active());
}

TEST_F(GraphInitTest, StartClearsTheScreenAndTheSettings) {
  putpixel(3, 3, 7);
  setcolor(4);
  setviewport(10, 10, 20, 20, 1);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
  EXPECT_EQ(getcolor(), 15);
  putpixel(0, 0, 1);
  EXPECT_EQ(at(0, 0), 1);
  outtextxy(0, 0, "\xDB");  // left and top justified again
  EXPECT_EQ(ink_box(), (Box{0, 0, 7, 7}));
}

TEST_F(GraphInitTest, GraphresultResetsOnceRead) {
  setfillstyle(99, 1);
  EXPECT_EQ(graphresult(), grError);
  EXPECT_EQ(graphresult(), grOk);
}

TEST_F(GraphInitTest, ClassicMessages) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {grOk, "No error"},
      {grNotDetected, "Graphics hardware not detected"},
      {grFileNotFound, "Device driver file not found"},
      {grInvalidDriver, "Invalid device driver file"},
      {grNoLoadMem, "Not enough memory to load driver"},
      {grNoFloodMem, "Out of memory in flood fill"},
      {grFontNotFound, "Font file not found"},
      {grNoFontMem, "Not enough memory to load font"},
      {grInvalidMode, "Invalid graphics mode for selected driver"},
      {grError, "Graphics error"},
      {grIOerror, "Graphics I/O error"},
      {grInvalidFont, "Invalid font file"},
      {grInvalidFontNum, "Invalid font number"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(grapherrormsg(c.code), c.text);
  }
}

TEST_F(GraphInitTest, DisplayThatCannotOpenFailsTheStart) {
  int closes = 0;
  set_display_hooks(
      {[] { return grNotDetected; }, [&] { ++closes; }, [] { return std::string("no display"); }});
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  const int code = graphresult();
  EXPECT_EQ(code, grNotDetected);
  EXPECT_EQ(driver, grNotDetected);
  EXPECT_FALSE(graphics_active());
  EXPECT_STREQ(grapherrormsg(code), "Graphics hardware not detected (no display)");
  EXPECT_STREQ(grapherrormsg(grError), "Graphics error");
  closegraph();
  EXPECT_EQ(closes, 0);
}

TEST_F(GraphInitTest, HooksOpenAndCloseTheDisplay) {
  int opens = 0, closes = 0;
  set_display_hooks({[&] {
                       ++opens;
                       return static_cast<int>(grOk);
                     },
                     [&] { ++closes; }, nullptr});
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(opens, 1);
  restorecrtmode();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(graphics_active()) << "the text screen, graphics still started";
  restorecrtmode();
  EXPECT_EQ(closes, 1);
  setgraphmode(VGAMED);
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(getmaxy(), 349);
  initgraph(&driver, &mode, "");
  closegraph();
  closegraph();
  EXPECT_EQ(opens, 3);
  EXPECT_EQ(closes, 2);
}

TEST_F(GraphInitTest, UnknownDriverOrModeIsRefused) {
  const struct {
    int driver, mode, result;
  } cases[] = {{CGA, 0, grNotDetected},     {HERCMONO, 0, grNotDetected}, {11, 0, grInvalidDriver},
               {-3, 0, grInvalidDriver},    {VGA, 7, grInvalidMode},      {VGA, -1, grInvalidMode},
               {EGA, VGAHI, grInvalidMode}, {EGA64, 5, grInvalidMode}};
  for (const auto& c : cases) {
    int driver = c.driver, mode = c.mode;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), c.result) << c.driver << " " << c.mode;
    EXPECT_EQ(driver, c.result);
    EXPECT_FALSE(graphics_active());
  }
}
