// Text styles out of range: settextstyle takes any numbers and settles on a
// style it has, so that drawing stays inside the font tables and the screen.
#include <climits>
#include <cstring>
#include <vector>

#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "screen_fixture.h"

using namespace bgi;

namespace {

struct Style {
  int font, direction, size;
};

struct RangeCase {
  Style asked;
  Style drawn;
  int result;  // graphresult() right after settextstyle
};

std::vector<std::uint8_t> drawn_with(Style s, const char* text) {
  reset_for_tests();
  setcolor(15);
  settextstyle(s.font, s.direction, s.size);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy(320, 240, text);
  const std::uint8_t* pixels = screen_pixels();
  return {pixels, pixels + kScreenWidth * kScreenHeight};
}

class TextStyleRange : public ScreenTest, public ::testing::WithParamInterface<RangeCase> {};

// Every byte value, so that glyph lookups past a font's last character show up
// under the address sanitizer.
std::string every_byte() {
  std::string text;
  for (int c = 1; c < 256; ++c) {
    text.push_back(static_cast<char>(c));
  }
  return text;
}

TEST_P(TextStyleRange, DrawsAsTheStyleItSettlesOn) {
  const RangeCase& c = GetParam();
  for (const std::string& text : {std::string("Zorbel"), every_byte()}) {
    reset_for_tests();
    settextstyle(c.asked.font, c.asked.direction, c.asked.size);
    EXPECT_EQ(graphresult(), c.result);
    const int width = textwidth(text.c_str());
    const int height = textheight(text.c_str());
    settextstyle(c.drawn.font, c.drawn.direction, c.drawn.size);
    EXPECT_EQ(textwidth(text.c_str()), width);
    EXPECT_EQ(textheight(text.c_str()), height);
    EXPECT_EQ(drawn_with(c.asked, text.c_str()), drawn_with(c.drawn, text.c_str()))
        << "font " << c.asked.font << " direction " << c.asked.direction << " size "
        << c.asked.size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settextstyle, TextStyleRange,
    ::testing::Values(
        RangeCase{{9, HORIZ_DIR, 3}, {DEFAULT_FONT, HORIZ_DIR, 3}, grInvalidFontNum},
        RangeCase{{5, VERT_DIR, 2}, {DEFAULT_FONT, VERT_DIR, 2}, grInvalidFontNum},
        RangeCase{{-1, HORIZ_DIR, 1}, {DEFAULT_FONT, HORIZ_DIR, 1}, grInvalidFontNum},
        RangeCase{{TRIPLEX_FONT, 7, 2}, {TRIPLEX_FONT, HORIZ_DIR, 2}, grOk},
        RangeCase{{DEFAULT_FONT, -1, 2}, {DEFAULT_FONT, HORIZ_DIR, 2}, grOk},
        RangeCase{{SANS_SERIF_FONT, VERT_DIR, 0}, {SANS_SERIF_FONT, VERT_DIR, 1}, grOk},
        RangeCase{{GOTHIC_FONT, HORIZ_DIR, -5}, {GOTHIC_FONT, HORIZ_DIR, 1}, grOk},
        RangeCase{{SMALL_FONT, HORIZ_DIR, 99}, {SMALL_FONT, HORIZ_DIR, 10}, grOk},
        RangeCase{{DEFAULT_FONT, VERT_DIR, 99}, {DEFAULT_FONT, VERT_DIR, 10}, grOk},
        RangeCase{{32767, -32768, -32768}, {DEFAULT_FONT, HORIZ_DIR, 1}, grInvalidFontNum},
        RangeCase{{INT_MIN, INT_MAX, INT_MAX}, {DEFAULT_FONT, HORIZ_DIR, 10}, grInvalidFontNum}));

}  // namespace

namespace {

class UserCharSize : public ScreenTest {};

std::vector<std::uint8_t> text_drawn(bool user, int multx, int divx, int multy, int divy,
                                     int size) {
  reset_for_tests();
  setcolor(15);
  setusercharsize(multx, divx, multy, divy);
  if (user) {
    settextstyle_user_size(TRIPLEX_FONT, HORIZ_DIR);
  } else {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, size);
  }
  outtextxy(20, 100, "Zorbel");
  const std::uint8_t* pixels = screen_pixels();
  return {pixels, pixels + kScreenWidth * kScreenHeight};
}

// Sizes 4 and 7 are the stroke fonts' scales 1 and 2.
TEST_F(UserCharSize, ScalesSizeFourOnEachAxis) {
  EXPECT_EQ(text_drawn(true, 1, 1, 1, 1, 0), text_drawn(false, 1, 1, 1, 1, 4));
  EXPECT_EQ(text_drawn(true, 4, 2, 6, 3, 0), text_drawn(false, 1, 1, 1, 1, 7));
  reset_for_tests();
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  const int width = textwidth("Zorbel"), height = textheight("Zorbel");
  setusercharsize(3, 1, 1, 2);
  settextstyle_user_size(TRIPLEX_FONT, HORIZ_DIR);
  EXPECT_NEAR(textwidth("Zorbel"), 3 * width, 2);
  EXPECT_NEAR(textheight("Zorbel"), height / 2, 1);
  EXPECT_EQ(gettextsettings().charsize, USER_CHAR_SIZE);
  setusercharsize(1, 0, 1, 1);
  EXPECT_EQ(graphresult(), grError);
}

}  // namespace
