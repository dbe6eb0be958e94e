// The scoped saver of the drawing settings: what it keeps comes back when it
// goes out of scope, and what it does not keep stays as the scope left it.
#include "platform/bgi/settings_saver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/screen_access.h"
#include "screen_fixture.h"

namespace {

struct Settings {
  int colour;
  int fill_style;
  int fill_colour;
  std::array<std::uint8_t, 8> user_pattern;
  int direction, size;
  int horiz, vert;
  Box viewport;
  bool clip;
};

const Settings kBefore = {2,
                          bgi::HATCH_FILL,
                          4,
                          {1, 2, 3, 4, 5, 6, 7, 8},
                          bgi::HORIZ_DIR,
                          1,
                          bgi::LEFT_TEXT,
                          bgi::TOP_TEXT,
                          {0, 0, 639, 479},
                          true};
const Settings kInside = {12,
                          bgi::USER_FILL,
                          9,
                          {9, 9, 9, 9, 0, 0, 0, 0},
                          bgi::VERT_DIR,
                          3,
                          bgi::CENTER_TEXT,
                          bgi::BOTTOM_TEXT,
                          {40, 30, 300, 200},
                          false};

// Sets the groups of `s` named, through the classic calls.
void apply(const Settings& s, unsigned groups) {
  if ((groups & bgi::kDrawingColour) != 0) {
    bgi::setcolor(s.colour);
  }
  if ((groups & bgi::kFillStyle) != 0) {
    bgi::setfillpattern(s.user_pattern, 0);
    if (s.fill_style == bgi::USER_FILL) {
      bgi::setfillpattern(s.user_pattern, s.fill_colour);
    } else {
      bgi::setfillstyle(s.fill_style, s.fill_colour);
    }
  }
  if ((groups & bgi::kTextStyle) != 0) {
    bgi::settextstyle(bgi::DEFAULT_FONT, s.direction, s.size);
  }
  if ((groups & bgi::kJustification) != 0) {
    bgi::settextjustify(s.horiz, s.vert);
  }
  if ((groups & bgi::kViewport) != 0) {
    bgi::setviewport(s.viewport.left, s.viewport.top, s.viewport.right, s.viewport.bottom,
                     s.clip ? 1 : 0);
  }
}

// Everything the settings show: their values, where and how a text lands,
// and whether a pixel left of the viewport is drawn.
struct Seen {
  int colour, fill_style, fill_colour;
  std::array<std::uint8_t, 8> user_pattern;
  std::vector<std::pair<std::int64_t, std::int64_t>> text_squares;
  int square_side;
  bool clips;
  bool operator==(const Seen&) const = default;
};

Seen seen() {
  Seen s{bgi::getcolor(),
         bgi::getfillpattern_style(),
         bgi::getfillcolor(),
         bgi::fill_pattern_bits(bgi::USER_FILL),
         {},
         0,
         false};
  const bgi::TextShapes shapes = bgi::text_shapes(100, 100, "Ab");
  for (const bgi::ScreenPoint& p : shapes.squares) {
    s.text_squares.emplace_back(p.x, p.y);
  }
  s.square_side = shapes.square_side;
  bgi::cleardevice();
  bgi::putpixel(-1, 0, 15);
  s.clips = std::count(bgi::screen_pixels(),
                       bgi::screen_pixels() + bgi::kScreenWidth * bgi::kScreenHeight, 15) == 0;
  return s;
}

class SettingsSaverTest : public ScreenTest {};

TEST_F(SettingsSaverTest, WhatItKeepsComesBackAndTheRestStaysAsTheScopeLeftIt) {
  const unsigned groups[] = {bgi::kDrawingColour, bgi::kFillStyle,
                             bgi::kTextStyle,     bgi::kJustification,
                             bgi::kViewport,      bgi::kJustification | bgi::kDrawingColour,
                             bgi::kAllSettings};
  for (const unsigned kept : groups) {
    SCOPED_TRACE(kept);
    apply(kInside, bgi::kAllSettings);
    apply(kBefore, kept);
    const Seen expected = seen();

    apply(kBefore, bgi::kAllSettings);
    {
      const bgi::SettingsSaver saver(kept);
      apply(kInside, bgi::kAllSettings);
    }
    EXPECT_EQ(seen(), expected);
  }
}

TEST_F(SettingsSaverTest, TheViewportComesBackWithoutMovingThePen) {
  bgi::setviewport(10, 10, 100, 100, 1);
  bgi::moveto(5, 6);
  {
    const bgi::SettingsSaver saver(bgi::kViewport);
    bgi::setviewport(0, 0, 639, 479, 1);
    bgi::moveto(7, 8);
  }
  EXPECT_EQ(bgi::getx(), 7);
  EXPECT_EQ(bgi::gety(), 8);
  bgi::putpixel(0, 0, 15);
  EXPECT_EQ(at(10, 10), 15) << "the inline pixel calls see the viewport that came back";
  bgi::putpixel(91, 0, 15);
  EXPECT_EQ(at(101, 10), 0) << "and its clip";
}

}  // namespace
