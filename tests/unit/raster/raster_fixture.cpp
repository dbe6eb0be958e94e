#include "raster_fixture.h"

#include <unistd.h>
#include <sstream>

#include "platform/bgi/bgi.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace raster_test {

int many_levels(int x, int y) {
  return (x + 3 * y + x / 16) % 16;
}

void RasterFixture::TearDown() {
  std::error_code ignored;
  std::filesystem::remove(shot_, ignored);
  ProgramFixture::TearDown();
}

void RasterFixture::begin(const std::string& script) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') {
      c = '_';
    }
  }
  shot_ = test_support::scratch_path(name + ".png");
  std::error_code ignored;
  std::filesystem::remove(shot_, ignored);
  start(script + "\nwait 1000\nshot " + shot_.string() + "\n");
  drawing.flag = 0;
  drawing.bitwork = 0;
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::setfillstyle(bgi::EMPTY_FILL, 0);
}

void RasterFixture::paint(const Picture& picture) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bgi::putpixel(x, y, picture(x, y));
    }
  }
  salva_schermo(ptr);
}

int RasterFixture::message_seen() const {
  if (!std::filesystem::exists(shot_)) {
    return 0;
  }
  support::IndexedPng png;
  std::string error;
  if (!support::read_indexed_png(shot_.string(), &png, &error)) {
    ADD_FAILURE() << error;
    return -1;
  }
  auto lit = [&png](int top) {
    int found = 0;
    for (int y = top; y < top + 8; ++y) {
      for (int x = 140; x < 400; ++x) {
        found += png.at(x, y) == 3 ? 1 : 0;
      }
    }
    return found;
  };
  if (png.at(100, 200) != 3 || lit(240) == 0) {
    return 0;
  }
  return lit(250) > 0 ? 1 : 2;
}

std::string first_difference(const Picture& expected) {
  const test_support::Screen now = test_support::current_screen();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int want = expected(x, y);
      const int got = now[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
      if (want != got) {
        std::ostringstream out;
        out << "pixel (" << x << ", " << y << ") is " << got << ", expected " << want;
        return out.str();
      }
    }
  }
  return "";
}

}  // namespace raster_test
