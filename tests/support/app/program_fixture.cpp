#include "support/app/program_fixture.h"

#include <stdexcept>

#include "editing/undo.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "shell/startup.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace test_support {

void start_program(const std::string& script) {
  stop_program();
  set_start_values();
  free_all_records();
  bgi::reset_for_tests();
  host::start_script_for_tests(script);
  gdriver = bgi::DETECT;
  gmode = 0;
  bgi::initgraph(&gdriver, &gmode, "");
  errorcode = static_cast<int16_t>(bgi::graphresult());
  read_screen_size();
  if (!allocate_backing_stores()) {
    throw std::runtime_error("backing stores could not be allocated");
  }
  grids();
  set_undo_screen_keeper(keep_drawing_state);
  salva_schermo(ptr);
  salva_schermo(ptr1);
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
