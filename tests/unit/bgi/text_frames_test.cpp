// Texts that the program places inside a frame, a panel or on a line of their
// own, each drawn alone: its ink must stay inside with a margin, whatever the
// font's faces and proportions.
#include <string>
#include <vector>

#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

namespace {

struct FramedText {
  std::string what;
  int font, size, horiz, vert;
  int x, y;
  std::string text;
  Box frame;   // the frame's outline; the ink stays inside it
  int margin;  // at least this many pixels between the outline and the ink
};

constexpr Box kScreen{0, 0, 639, 479};

std::vector<FramedText> framed_texts() {
  std::vector<FramedText> texts = {
      // The start-up title in its 200 x 200 panel around (319, 239).
      {"start-up title",
       SANS_SERIF_FONT,
       3,
       CENTER_TEXT,
       CENTER_TEXT,
       319,
       159,
       "ZORBEL 407 V1.0",
       {219, 139, 419, 339},
       5},
      // The installer's title screen, centred on x 320.
      {"installer title", DEFAULT_FONT, 4, CENTER_TEXT, CENTER_TEXT, 320, 60, "ZORBEL 407 V2.0",
       kScreen, 20},
      {"installer subtitle", SMALL_FONT, 6, CENTER_TEXT, CENTER_TEXT, 320, 90,
       "Installation Software", kScreen, 20},
      {"installer key prompt", SMALL_FONT, 6, CENTER_TEXT, CENTER_TEXT, 320, 390,
       "Hit any key to continue", kScreen, 20},
  };
  // The Text command's font samples in its 400 x 250 message port, one per
  // 20-row line from y 100: each stays on its own line.
  for (int font = DEFAULT_FONT; font <= GOTHIC_FONT; ++font) {
    const int top = 100 + 20 * font;
    texts.push_back({"font sample " + std::to_string(font),
                     font,
                     2,
                     LEFT_TEXT,
                     TOP_TEXT,
                     300,
                     top,
                     "FONT " + std::to_string(font),
                     {0, 0, 400, 250},
                     4});
    texts.push_back({"font sample " + std::to_string(font) + " on its line",
                     font,
                     2,
                     LEFT_TEXT,
                     TOP_TEXT,
                     300,
                     top,
                     "FONT " + std::to_string(font),
                     {0, top - 1, 400, top + 20},
                     1});
  }
  return texts;
}

class TextInItsFrame : public ScreenTest {};

TEST_F(TextInItsFrame, EveryFramedTextFitsWithItsMargin) {
  for (const FramedText& t : framed_texts()) {
    reset_for_tests();
    setcolor(15);
    settextstyle(t.font, HORIZ_DIR, t.size);
    ASSERT_EQ(graphresult(), grOk) << t.what;
    settextjustify(t.horiz, t.vert);
    outtextxy(t.x, t.y, t.text.c_str());
    const Box ink = ink_box();
    ASSERT_GE(ink.left, 0) << t.what << ": nothing drawn";
    EXPECT_GE(ink.left, t.frame.left + t.margin) << t.what << " " << ink;
    EXPECT_LE(ink.right, t.frame.right - t.margin) << t.what << " " << ink;
    EXPECT_GE(ink.top, t.frame.top + t.margin) << t.what << " " << ink;
    EXPECT_LE(ink.bottom, t.frame.bottom - t.margin) << t.what << " " << ink;
  }
}

// The heights stay those of the classic fonts while the faces narrow: the
// title is still as tall as before, and no narrower than it needs to be read.
TEST_F(TextInItsFrame, TheTitleKeepsItsHeightAndReadsWide) {
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3);
  EXPECT_EQ(textheight("ZORBEL 407 V1.0"), 24);
  const int width = textwidth("ZORBEL 407 V1.0");
  EXPECT_GE(width, 160);
  EXPECT_LE(width, 190);
}

}  // namespace
