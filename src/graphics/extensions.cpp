// ZORBEL's own calls beside the classic ones: the editor's Bezier plot, the
// screen's bytes, the page and colours shown, and the screen as PNG.
#include <zorbel/graphics.h>

#include <string>

#include "graphics/call_guard.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "vector/renderer.h"

using zorbel::graphics::graphics_on;

extern "C" {

void zorbel_bezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
  if (graphics_on()) {
    zorbel::bezier_curv(x0, y0, x1, y1, x2, y2, x3, y3, 15, zorbel::kBezierStep);
  }
}

const unsigned char* zorbel_screen(void) {
  return bgi::screen_pixels();
}

const unsigned char* zorbel_visual_screen(void) {
  return bgi::visual_pixels();
}

int zorbel_shown_rows(void) {
  return bgi::shown_rows();
}

const unsigned char* zorbel_shown_palette(void) {
  static_assert(sizeof(bgi::Rgb) == 3, "the colours are read as bytes");
  return reinterpret_cast<const unsigned char*>(bgi::shown_palette().data());
}

int zorbel_write_png(const char* path) {
  std::string error;
  if (path == nullptr || !bgi::write_png(path, &error)) {
    zorbel::graphics::set_result(bgi::grIOerror);
    return -1;
  }
  return 0;
}

}  // extern "C"
