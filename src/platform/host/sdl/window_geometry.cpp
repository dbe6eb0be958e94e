#include "platform/host/sdl/window_geometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/bgi/bgi.h"

namespace host::sdl {

namespace {

int floor_div(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::int16_t to_int16(int value) {
  return static_cast<std::int16_t>(std::clamp(value, int{INT16_MIN}, int{INT16_MAX}));
}

}  // namespace

int fitting_scale(int area_width, int area_height) {
  return std::max(1, std::min(area_width / bgi::kScreenWidth, area_height / bgi::kScreenHeight));
}

Letterbox letterbox_for(int window_width, int window_height) {
  Letterbox box;
  box.scale = fitting_scale(window_width, window_height);
  box.left = (window_width - bgi::kScreenWidth * box.scale) / 2;
  box.top = (window_height - bgi::kScreenHeight * box.scale) / 2;
  return box;
}

void window_to_screen(const Letterbox& box, int wx, int wy, std::int16_t* x, std::int16_t* y) {
  *x = to_int16(floor_div(wx - box.left, box.scale));
  *y = to_int16(floor_div(wy - box.top, box.scale));
}

void screen_to_window(const Letterbox& box, int x, int y, int* wx, int* wy) {
  *wx = box.left + x * box.scale + box.scale / 2;
  *wy = box.top + y * box.scale + box.scale / 2;
}

}  // namespace host::sdl
