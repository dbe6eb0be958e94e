/*
 * Checks the arithmetic that places the 640 by 480 screen in a window of any size, and the key
 * codes of the SDL host. A whole-number scale is chosen first, the scaled screen is centred with
 * borders, and points are then mapped both ways through the resulting Letterbox.
 */
#include "platform/host/sdl/window_geometry.h"

#include <gtest/gtest.h>

#include "platform/host/sdl/sdl_keys.h"

namespace {

using host::sdl::fitting_scale;
using host::sdl::Letterbox;
using host::sdl::letterbox_for;

TEST(WindowGeometry, WholeScaleThatFits) {
  struct Case {
    int width, height, scale;
  };
  // The scale is the smaller whole quotient of width / 640 and height / 480, but at least 1. For
  // 1920 by 1050 these are 3 and 2, so 2; 300 by 200 still gives 1.
  const Case cases[] = {{640, 480, 1},   {1279, 1000, 1}, {1280, 960, 2}, {1920, 1050, 2},
                        {2560, 1440, 3}, {300, 200, 1},   {3840, 2160, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(fitting_scale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(WindowGeometry, CentredWithBorders) {
  // Scale 2 makes the screen 1280 by 960, leaving 220 and 40 over; half of each is the border.
  const Letterbox box = letterbox_for(1500, 1000);
  EXPECT_EQ(box.scale, 2);
  EXPECT_EQ(box.left, 110);
  EXPECT_EQ(box.top, 20);
}

TEST(WindowGeometry, WindowPointsMapToScreenPixelsAndBack) {
  const Letterbox box = letterbox_for(1500, 1000);
  std::int16_t x = 0;
  std::int16_t y = 0;
  host::sdl::window_to_screen(box, 110, 20, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // (109 - 110) / 2 must round down to -1. Division that cuts towards zero would put this border
  // point on pixel 0.
  host::sdl::window_to_screen(box, 109, 19, &x, &y);
  EXPECT_EQ(x, -1) << "the border left of the screen";
  EXPECT_EQ(y, -1);
  host::sdl::window_to_screen(box, 110 + 1279, 20 + 959, &x, &y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  for (int px : {0, 1, 319, 639}) {
    int wx = 0;
    int wy = 0;
    // The remainder keeps y within the 480 rows; 639 gives 159.
    host::sdl::screen_to_window(box, px, px % 480, &wx, &wy);
    host::sdl::window_to_screen(box, wx, wy, &x, &y);
    EXPECT_EQ(x, px);
    EXPECT_EQ(y, px % 480);
  }
}

TEST(SdlKeys, PcCodes) {
  using host::sdl::codes_for_key;
  EXPECT_EQ(codes_for_key(SDLK_RETURN), (std::vector<int>{13}));
  EXPECT_EQ(codes_for_key(SDLK_KP_ENTER), (std::vector<int>{13}));
  EXPECT_EQ(codes_for_key(SDLK_BACKSPACE), (std::vector<int>{8}));
  EXPECT_EQ(codes_for_key(SDLK_ESCAPE), (std::vector<int>{27}));
  EXPECT_EQ(codes_for_key(SDLK_TAB), (std::vector<int>{9}));
  EXPECT_EQ(codes_for_key(SDLK_LEFT), (std::vector<int>{0, 75}));
  EXPECT_EQ(codes_for_key(SDLK_PAGEDOWN), (std::vector<int>{0, 81}));
  EXPECT_EQ(codes_for_key(SDLK_DELETE), (std::vector<int>{0, 83}));
  EXPECT_EQ(codes_for_key(SDLK_F1), (std::vector<int>{0, 59}));
  EXPECT_EQ(codes_for_key(SDLK_F10), (std::vector<int>{0, 68}));
  EXPECT_TRUE(codes_for_key(SDLK_F11).empty());
  EXPECT_TRUE(codes_for_key(SDLK_a).empty()) << "letters come as text";
  // Both bytes of the accented letter are dropped.
  EXPECT_EQ(host::sdl::codes_for_text("a Z~\xc3\xa9"), (std::vector<int>{'a', ' ', 'Z', '~'}));
}

}  // namespace
