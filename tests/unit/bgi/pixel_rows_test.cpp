// The row forms of getpixel and putpixel against the single-pixel calls, on
// random rows, counts and viewports: on and off the screen, inside and
// outside a clipping viewport, with origins that move them.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/bgi/pixel_rows.h"
#include "platform/bgi/screen_access.h"
#include "screen_fixture.h"

using namespace bgi;

namespace {

std::vector<std::uint8_t> screen_copy() {
  return {screen_pixels(), screen_pixels() + kScreenWidth * kScreenHeight};
}

void paint_levels() {
  setviewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, 1);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      putpixel(x, y, (x * 7 + y * 13 + x / 5) % 16);
    }
  }
}

// A viewport and a row around (or far from) the screen.
struct Case {
  int left, top, right, bottom, clip;
  int x, y, count;
  void use_viewport() const { setviewport(left, top, right, bottom, clip); }
};

class PixelRows : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    paint_levels();
  }

  Case random_case() {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    Case c{};
    c.left = pick(0, kScreenWidth - 1);
    c.top = pick(0, kScreenHeight - 1);
    c.right = pick(c.left, kScreenWidth - 1);
    c.bottom = pick(c.top, kScreenHeight - 1);
    c.clip = pick(0, 1);
    c.x = pick(0, 9) == 0 ? pick(-2000000000, 2000000000) : pick(-700, kScreenWidth);
    c.y = pick(-20, kScreenHeight);
    c.count = pick(-5, 700);
    return c;
  }

  std::mt19937 rng_{77};
};

}  // namespace

TEST_F(PixelRows, ReadIsGetpixelAlongTheRow) {
  for (int k = 0; k < 2000; ++k) {
    const Case c = random_case();
    c.use_viewport();
    std::vector<std::uint8_t> row(static_cast<std::size_t>(std::max(c.count, 0)) + 1, 99);
    read_pixel_row(c.x, c.y, c.count, row.data());
    for (int i = 0; i < c.count; ++i) {
      ASSERT_EQ(row[static_cast<std::size_t>(i)], getpixel(c.x + i, c.y))
          << c.x << " + " << i << ", " << c.y;
    }
    ASSERT_EQ(row.back(), 99) << "wrote past the count";
  }
}

TEST_F(PixelRows, WriteAndMapArePutpixelAlongTheRow) {
  auto rule = [](unsigned c) { return static_cast<int>(c) * 3 - 20; };
  // Each run starts from the same picture, put back whole with putimage.
  std::vector<std::uint8_t> start(imagesize(0, 0, kScreenWidth - 1, kScreenHeight - 1));
  getimage(0, 0, kScreenWidth - 1, kScreenHeight - 1, start.data());
  auto paint_levels = [&] {
    setviewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, 1);
    putimage(0, 0, start.data(), COPY_PUT);
  };
  for (int k = 0; k < 600; ++k) {
    const Case c = random_case();
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(std::max(c.count, 0)));
    for (std::uint8_t& colour : colours) {
      colour = static_cast<std::uint8_t>(rng_() % 256);
    }
    for (const bool map : {false, true}) {
      paint_levels();
      c.use_viewport();
      take_changed();
      if (map) {
        map_pixel_row(c.x, c.y, c.count, rule);
      } else {
        write_pixel_row(c.x, c.y, c.count, colours.data());
      }
      const bool changed_by_row = take_changed();
      const std::vector<std::uint8_t> by_row = screen_copy();

      paint_levels();
      c.use_viewport();
      take_changed();
      for (int i = 0; i < c.count; ++i) {
        putpixel(c.x + i, c.y, map ? rule(getpixel(c.x + i, c.y)) : colours[i]);
      }
      ASSERT_EQ(take_changed(), changed_by_row) << "count " << c.count;
      ASSERT_TRUE(screen_copy() == by_row)
          << (map ? "map" : "write") << " at " << c.x << ", " << c.y << " count " << c.count;
    }
  }
}
