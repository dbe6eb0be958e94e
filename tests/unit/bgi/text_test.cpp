#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"
#include "support/platform/scratch.h"

using namespace bgi;

class TextTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setcolor(15);
  }
};

// Code page 437's full block fills its whole 8 x 8 cell, so the ink shows the
// text box itself.
const char kBlocks[] = "\xDB\xDB\xDB";  // 24 x 8 at size 1

TEST_F(TextTest, DefaultFontBoxesForEveryJustificationHorizontally) {
  struct Case {
    int horiz, vert;
    Box box;
  } cases[] = {
      {LEFT_TEXT, TOP_TEXT, {100, 50, 123, 57}},     {CENTER_TEXT, TOP_TEXT, {88, 50, 111, 57}},
      {RIGHT_TEXT, TOP_TEXT, {76, 50, 99, 57}},      {LEFT_TEXT, CENTER_TEXT, {100, 46, 123, 53}},
      {CENTER_TEXT, CENTER_TEXT, {88, 46, 111, 53}}, {RIGHT_TEXT, CENTER_TEXT, {76, 46, 99, 53}},
      {LEFT_TEXT, BOTTOM_TEXT, {100, 42, 123, 49}},  {CENTER_TEXT, BOTTOM_TEXT, {88, 42, 111, 49}},
      {RIGHT_TEXT, BOTTOM_TEXT, {76, 42, 99, 49}},
  };
  for (const Case& c : cases) {
    reset_for_tests();
    setcolor(15);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(c.horiz, c.vert);
    outtextxy(100, 50, kBlocks);
    EXPECT_EQ(ink_box(), c.box) << "justify " << c.horiz << "," << c.vert;
    EXPECT_EQ(count(15), 24 * 8);
  }
}

// Vertical text reads upwards; the box is 8 wide and as tall as the string is
// long, placed by the same rules along each screen axis.
TEST_F(TextTest, DefaultFontBoxesForEveryJustificationVertically) {
  struct Case {
    int horiz, vert;
    Box box;
  } cases[] = {
      {LEFT_TEXT, TOP_TEXT, {100, 50, 107, 73}},     {CENTER_TEXT, TOP_TEXT, {96, 50, 103, 73}},
      {RIGHT_TEXT, TOP_TEXT, {92, 50, 99, 73}},      {LEFT_TEXT, CENTER_TEXT, {100, 38, 107, 61}},
      {CENTER_TEXT, CENTER_TEXT, {96, 38, 103, 61}}, {RIGHT_TEXT, CENTER_TEXT, {92, 38, 99, 61}},
      {LEFT_TEXT, BOTTOM_TEXT, {100, 26, 107, 49}},  {CENTER_TEXT, BOTTOM_TEXT, {96, 26, 103, 49}},
      {RIGHT_TEXT, BOTTOM_TEXT, {92, 26, 99, 49}},
  };
  for (const Case& c : cases) {
    reset_for_tests();
    setcolor(15);
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    settextjustify(c.horiz, c.vert);
    outtextxy(100, 50, kBlocks);
    EXPECT_EQ(ink_box(), c.box) << "justify " << c.horiz << "," << c.vert;
  }
}

TEST_F(TextTest, VerticalTextIsTurnedCounterClockwise) {
  // U+2580, the upper half block (223), has ink in its top four rows only; a
  // quarter turn counter-clockwise puts that ink on the left.
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  outtextxy(100, 50, "\xDF");
  EXPECT_EQ(ink_box(), (Box{100, 50, 103, 57}));
  // And the string's first character is at the bottom.
  reset_for_tests();
  setcolor(15);
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  outtextxy(100, 50, "\xDB ");
  EXPECT_EQ(ink_box(), (Box{100, 58, 107, 65}));
}

TEST_F(TextTest, SizeMagnifiesTheBitmapFont) {
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
  EXPECT_EQ(textwidth(kBlocks), 72);
  EXPECT_EQ(textheight(kBlocks), 24);
  outtextxy(10, 10, "\xDF");  // upper half block
  EXPECT_EQ(ink_box(), (Box{10, 10, 33, 21}));
  EXPECT_EQ(count(15), 24 * 12);
}

TEST_F(TextTest, GlyphsAreOrderedByCodePage437) {
  struct Case {
    unsigned char code;
    Box box;
  } cases[] = {
      {0xDB, {0, 0, 7, 7}},  // full block
      {0xDC, {0, 4, 7, 7}},  // lower half block
      {0xDD, {0, 0, 3, 7}},  // left half block
      {0xDE, {4, 0, 7, 7}},  // right half block
  };
  for (const Case& c : cases) {
    reset_for_tests();
    setcolor(15);
    const char text[2] = {static_cast<char>(c.code), 0};
    outtextxy(0, 0, text);
    const Box ink = ink_box();
    EXPECT_EQ(ink.left, c.box.left) << int{c.code};
    EXPECT_EQ(ink.right, c.box.right) << int{c.code};
    EXPECT_LE(ink.top, c.box.top) << int{c.code};
    EXPECT_GE(ink.bottom, c.box.bottom) << int{c.code};
  }
}

TEST_F(TextTest, DegreeSignAndLettersHaveInk) {
  outtextxy(0, 0, "\xF8");  // degree sign: a small ring high in the cell
  const Box degree = ink_box();
  EXPECT_GE(degree.left, 0);
  EXPECT_LE(degree.bottom, 4);
  reset_for_tests();
  setcolor(15);
  outtextxy(0, 0, " ");
  EXPECT_EQ(count(15), 0);
  outtextxy(0, 0, "A");
  EXPECT_GT(count(15), 10);
}

// Only the two spaces of code page 437 (32 and 255) are blank.
TEST_F(TextTest, EveryCodePage437CodeHasAGlyph) {
  for (int code = 1; code <= 255; ++code) {
    reset_for_tests();
    setcolor(15);
    const char text[2] = {static_cast<char>(code), 0};
    outtextxy(0, 0, text);
    if (code == 32 || code == 255) {
      EXPECT_EQ(count(15), 0) << code;
    } else {
      EXPECT_GT(count(15), 0) << code;
    }
  }
}

// The Greek letters and the symbols after them (224 to 240) are seventeen
// different characters: no two may share a drawing.
TEST_F(TextTest, GreekLettersAndMathSignsAreDrawnApart) {
  std::set<std::string> seen;
  for (int code = 224; code <= 240; ++code) {
    reset_for_tests();
    setcolor(15);
    const char text[2] = {static_cast<char>(code), 0};
    outtextxy(0, 0, text);
    std::string cell;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        cell += at(x, y) != 0 ? '#' : '.';
      }
    }
    EXPECT_TRUE(seen.insert(cell).second) << code;
  }
}

TEST_F(TextTest, TextIsClipped) {
  setviewport(0, 0, 19, 19, 1);
  outtextxy(16, 16, kBlocks);
  EXPECT_EQ(ink_box(), (Box{16, 16, 19, 19}));
  outtextxy(INT_MAX, INT_MIN, kBlocks);
  outtextxy(INT_MIN, INT_MAX, kBlocks);
  settextstyle(DEFAULT_FONT, VERT_DIR, 10);
  outtextxy(INT_MIN, INT_MIN, kBlocks);
  EXPECT_EQ(count(15), 16);
}

TEST_F(TextTest, OuttextAdvancesThePen) {
  moveto(10, 10);
  outtext("ab");
  EXPECT_EQ(getx(), 26);
  EXPECT_EQ(gety(), 10);
}

TEST_F(TextTest, InvalidJustificationIsRefused) {
  settextjustify(3, 0);
  EXPECT_EQ(graphresult(), grError);
}

class StrokeFontTest : public TextTest {};

TEST_F(StrokeFontTest, BoxHeightsAtSizeFourAndTheClassicFactors) {
  struct Case {
    int font, height4;
  } cases[] = {{TRIPLEX_FONT, 31}, {SMALL_FONT, 9}, {SANS_SERIF_FONT, 32}, {GOTHIC_FONT, 32}};
  const double factor[10] = {3.0 / 5, 2.0 / 3, 3.0 / 4, 1, 4.0 / 3, 5.0 / 3, 2, 5.0 / 2, 3, 4};
  for (const Case& c : cases) {
    for (int size = 1; size <= 10; ++size) {
      settextstyle(c.font, HORIZ_DIR, size);
      ASSERT_EQ(graphresult(), grOk) << "font " << c.font;
      EXPECT_EQ(textheight("H"), static_cast<int>(std::lround(c.height4 * factor[size - 1])))
          << "font " << c.font << " size " << size;
    }
  }
}

TEST_F(StrokeFontTest, TextIsDrawnInsideItsCentredBox) {
  for (int font = TRIPLEX_FONT; font <= GOTHIC_FONT; ++font) {
    reset_for_tests();
    setcolor(15);
    // The small font has strokes from size 5 on (its pixel face below).
    settextstyle(font, HORIZ_DIR, font == SMALL_FONT ? 5 : 4);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    const int w = textwidth("ZORBEL"), h = textheight("ZORBEL");
    outtextxy(320, 240, "ZORBEL");
    const Box ink = ink_box();
    EXPECT_GT(count(15), 50) << "font " << font;
    EXPECT_GE(ink.left, 320 - w / 2 - 2) << "font " << font;
    EXPECT_LE(ink.right, 320 - w / 2 + w + 1) << "font " << font;
    EXPECT_GE(ink.top, 240 - h / 2 - 1) << "font " << font;
    EXPECT_LE(ink.bottom, 240 - h / 2 + h) << "font " << font;
    EXPECT_GT(ink.bottom - ink.top, h / 2) << "font " << font;
  }
}

TEST_F(StrokeFontTest, VerticalStrokeTextRunsUpwards) {
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  const int w = textwidth("WIDE"), h = textheight("WIDE");
  settextstyle(SANS_SERIF_FONT, VERT_DIR, 4);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  outtextxy(100, 400, "WIDE");
  const Box ink = ink_box();
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 100 + h);
  EXPECT_GE(ink.top, 400 - w - 1);
  EXPECT_LE(ink.bottom, 399);
  EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);
}

TEST_F(StrokeFontTest, MissingFontReportsAndFallsBackToTheDefault) {
  const std::string empty_dir = test_support::scratch_path("no_fonts_here");
  std::filesystem::create_directories(empty_dir);
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, empty_dir.c_str());
  set_font_directories({empty_dir});
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
  EXPECT_EQ(graphresult(), grFontNotFound);
  EXPECT_STREQ(grapherrormsg(grFontNotFound), "Font file not found");
  EXPECT_EQ(textheight("x"), 16);  // the 8 x 8 font at size 2
  setcolor(15);
  outtextxy(0, 0, "\xDB");
  EXPECT_EQ(ink_box(), (Box{0, 0, 15, 15}));
}

TEST_F(StrokeFontTest, FontInTheDriverPathIsFoundFirst) {
  const std::string dir = test_support::scratch_path("own_fonts");
  std::filesystem::create_directories(dir);
  {
    // A one-glyph font: the space, 10 units wide.
    std::ofstream out(dir + "/rowmans.jhf");
    out << "12345  1MW\n";
  }
  set_font_directories({});
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, dir.c_str());
  settextstyle(SMALL_FONT, HORIZ_DIR, 7);  // twice size 4, above the pixel face
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(textwidth("  "), static_cast<int>(std::lround(20 * 9 * 2 / 32.0)));
}

TEST_F(StrokeFontTest, GarbledFontFileIsAnInvalidFont) {
  const std::string dir = test_support::scratch_path("bad_fonts");
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir + "/gothiceng.jhf");
    out << "not a font\n";
  }
  set_font_directories({});
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, dir.c_str());
  settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grInvalidFont);
  EXPECT_EQ(textheight("x"), 32);  // the 8 x 8 font at size 4
}

TEST_F(StrokeFontTest, UnknownFontNumberFallsBackToTheDefault) {
  settextstyle(7, HORIZ_DIR, 1);
  EXPECT_EQ(graphresult(), grInvalidFontNum);
  EXPECT_EQ(textheight("x"), 8);
}
