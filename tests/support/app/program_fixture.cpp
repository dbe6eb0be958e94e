#include "support/app/program_fixture.h"

#include <stdexcept>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "shell/startup.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace test_support {

void start_program(const std::string& script) {
  stop_program();
  set_start_values();
  bgi::reset_for_tests();
  host::start_script_for_tests(script);
  if (start_screen_and_stores() != StartFault::none) {
    throw std::runtime_error("the screen could not be started");
  }
}

void stop_program() {
  release_backing_stores();
}

Screen current_screen() {
  const std::uint8_t* pixels = bgi::screen_pixels();
  return Screen(pixels, pixels + bgi::kScreenWidth * bgi::kScreenHeight);
}

unsigned pixel(int x, int y) {
  return bgi::getpixel(x, y);
}

int count_colour(int left, int top, int right, int bottom, unsigned colour) {
  int found = 0;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      if (bgi::getpixel(px, py) == colour) {
        ++found;
      }
    }
  }
  return found;
}

int differing_pixels(const Screen& a, const Screen& b) {
  int found = 0;
  for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
    if (a[k] != b[k]) {
      ++found;
    }
  }
  return found;
}

}  // namespace test_support
