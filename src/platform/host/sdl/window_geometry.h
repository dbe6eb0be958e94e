// Where the 640 x 480 screen sits in the window: a whole scale factor, centred,
// black borders around it.
#pragma once

#include <cstdint>

namespace host::sdl {

struct Letterbox {
  int scale = 1;
  int left = 0;  // the screen's top-left corner in window coordinates
  int top = 0;
};

// The largest whole factor at which the screen fits the area (never below 1).
int fitting_scale(int area_width, int area_height);

// The screen placed in a window of that size.
Letterbox letterbox_for(int window_width, int window_height);

// The screen pixel under a window point (may lie off the screen), and the
// window point at the middle of a screen pixel.
void window_to_screen(const Letterbox& box, int wx, int wy, std::int16_t* x, std::int16_t* y);
void screen_to_window(const Letterbox& box, int x, int y, int* wx, int* wy);

}  // namespace host::sdl
