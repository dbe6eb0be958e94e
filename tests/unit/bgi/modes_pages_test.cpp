// Modes, pages and palettes: what each mode's screen is, which page is drawn
// on and which shown, and the colours the numbers show (never the numbers).
#include <string>
#include <vector>

#include "platform/bgi/png.h"
#include "screen_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"

using namespace bgi;

namespace {

class ModesPages : public ScreenTest {
 protected:
  static void start(int driver, int mode) {
    reset_for_tests();
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }
};

TEST_F(ModesPages, EachModeHasItsSizeAndClipsThere) {
  const struct {
    int driver, mode, rows, pages;
    const char* name;
  } modes[] = {{VGA, VGALO, 200, 4, "640 x 200 VGA"}, {VGA, VGAMED, 350, 2, "640 x 350 VGA"},
               {VGA, VGAHI, 480, 2, "640 x 480 VGA"}, {EGA, EGALO, 200, 4, "640 x 200 EGA"},
               {EGA, EGAHI, 350, 2, "640 x 350 EGA"}, {EGA64, EGAHI, 350, 2, "640 x 350 EGA"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.name);
    start(m.driver, m.mode);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), m.rows - 1);
    EXPECT_EQ(getgraphmode(), m.mode);
    EXPECT_STREQ(getmodename(m.mode), m.name);
    EXPECT_EQ(getviewsettings().bottom, m.rows - 1);
    setviewport(0, 0, 639, 479, 0);
    EXPECT_EQ(graphresult(), m.rows == 480 ? grOk : grError) << "a viewport past the mode";
    setviewport(0, 0, 639, m.rows - 1, 0);
    setcolor(15);
    line(320, 0, 320, 479);
    setfillstyle(SOLID_FILL, 4);
    bar(0, 100, 50, 479);
    EXPECT_EQ(ink_box(), (Box{0, 0, 320, m.rows - 1}));
    setactivepage(m.pages - 1);
    putpixel(1, 1, 2);
    setactivepage(m.pages);  // no such page: left as it is
    EXPECT_EQ(getpixel(1, 1), 2u);
  }
}

TEST_F(ModesPages, SetgraphmodeChangesModeAndStartsAfresh) {
  start(VGA, VGAHI);
  setcolor(4);
  putpixel(10, 10, 4);
  setactivepage(1);
  putpixel(20, 20, 5);
  setactivepage(0);
  setgraphmode(VGALO);
  EXPECT_EQ(getmaxy(), 199);
  EXPECT_EQ(getcolor(), WHITE);
  EXPECT_EQ(getpixel(10, 10), 0u);
  setactivepage(1);
  EXPECT_EQ(getpixel(20, 20), 0u) << "every page is cleared";
  setactivepage(0);
  setgraphmode(9);
  EXPECT_EQ(graphresult(), grInvalidMode);
  EXPECT_EQ(getgraphmode(), VGALO);
  int lo = 0, hi = 0;
  getmoderange(VGA, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 2);
  getmoderange(CGA, &lo, &hi);
  EXPECT_EQ(hi, 4);
  getmoderange(99, &lo, &hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(graphresult(), grInvalidDriver);
  EXPECT_EQ(getmaxmode(), VGAHI);
}

TEST_F(ModesPages, DrawingGoesToTheActivePageTheVisualOneIsShown) {
  start(VGA, VGAHI);
  setactivepage(1);
  setfillstyle(SOLID_FILL, 9);
  bar(0, 0, 99, 99);
  EXPECT_EQ(visual_pixels()[0], 0) << "page 0 is still shown";
  EXPECT_EQ(screen_pixels()[0], 9);
  setvisualpage(1);
  EXPECT_EQ(visual_pixels()[0], 9);
  EXPECT_EQ(visual_pixels()[100], 0);
  setactivepage(0);
  EXPECT_EQ(getpixel(0, 0), 0u) << "page 0 is untouched";
  putpixel(200, 0, 3);
  EXPECT_EQ(visual_pixels()[200], 0) << "drawing on page 0 leaves page 1 shown as it was";
  setvisualpage(0);
  EXPECT_EQ(visual_pixels()[200], 3);
  setactivepage(1);
  EXPECT_EQ(getpixel(50, 50), 9u) << "page 1 kept its bar";
}

TEST_F(ModesPages, ThePngIsTheVisualPageInTheShownColours) {
  start(VGA, VGAMED);
  setactivepage(1);
  putpixel(5, 6, 9);
  setvisualpage(1);
  setactivepage(0);
  putpixel(7, 8, 4);
  setbkcolor(GREEN);
  setpalette(9, EGA_YELLOW);
  const std::string path = test_support::scratch_path("bgi_pages.png");
  std::string error;
  ASSERT_TRUE(write_png(path, &error)) << error;
  support::IndexedPng png;
  ASSERT_TRUE(support::read_indexed_png(path, &png, &error)) << error;
  EXPECT_EQ(png.height, 350);
  EXPECT_EQ(png.at(5, 6), 9);
  EXPECT_EQ(png.at(7, 8), 0);
  EXPECT_EQ(png.palette[9].r, 0xFF);
  EXPECT_EQ(png.palette[9].g, 0xFF);
  EXPECT_EQ(png.palette[9].b, 0x55);
  EXPECT_EQ(png.palette[0].g, 0xAA) << "the background green";
  EXPECT_EQ(png.palette[0].r, 0);
}

TEST_F(ModesPages, PaletteCallsChangeColoursNeverNumbers) {
  start(VGA, VGAHI);
  for (int c = 0; c < 16; ++c) {
    setfillstyle(SOLID_FILL, c);
    bar(c * 40, 0, c * 40 + 39, 479);
  }
  const std::vector<std::uint8_t> numbers = whole_screen();
  Palette p{};
  getpalette(&p);
  EXPECT_EQ(p.size, 16);
  EXPECT_EQ(p.colors[6], EGA_BROWN);
  EXPECT_EQ(p.colors[15], EGA_WHITE);
  setpalette(1, EGA_LIGHTRED);
  EXPECT_EQ(shown_palette()[1].r, 0xFF);
  EXPECT_EQ(shown_palette()[1].g, 0x55);
  Palette some = getdefaultpalette();
  for (signed char& c : some.colors) {
    c = -1;
  }
  some.colors[2] = EGA_WHITE;
  setallpalette(some);
  EXPECT_EQ(shown_palette()[2].b, 0xFF);
  EXPECT_EQ(shown_palette()[1].r, 0xFF) << "-1 keeps an entry";
  // The DAC register of value 8 is not what number 8 shows by default...
  setrgbpalette(8, 255, 0, 0);
  EXPECT_EQ(shown_palette()[8].r, 0x55);
  setpalette(8, 8);
  EXPECT_EQ(shown_palette()[8].r, 0xFF);
  EXPECT_EQ(shown_palette()[8].g, 0);
  setrgbpalette(3, 0x40, 0x80, 0xC3);  // the six high bits of each
  EXPECT_EQ(shown_palette()[3].r, 0x41);
  EXPECT_EQ(shown_palette()[3].b, 0xC3);
  EXPECT_EQ(whole_screen(), numbers);
  EXPECT_EQ(getpixel(45, 10), 1u);
  setpalette(16, 1);
  EXPECT_EQ(graphresult(), grError);
  graphdefaults();
  EXPECT_EQ(shown_palette()[8].r, 0x55);
  EXPECT_EQ(shown_palette()[1].b, 0xAA);
}

TEST_F(ModesPages, NearestColourIsAmongTheShownOnes) {
  start(VGA, VGAHI);
  EXPECT_EQ(nearest_colour(0, 0, 0), BLACK);
  EXPECT_EQ(nearest_colour(255, 255, 255), WHITE);
  EXPECT_EQ(nearest_colour(250, 240, 90), YELLOW);
  EXPECT_EQ(nearest_colour(170, 80, 10), BROWN);
  setpalette(4, EGA_WHITE);
  EXPECT_EQ(nearest_colour(255, 255, 255), 4) << "the first of the two shown white";
}

}  // namespace
