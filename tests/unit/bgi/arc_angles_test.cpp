// Arcs, elliptic arcs and pie slices against the angle of every pixel taken
// with atan2, on random centres, radii and angles (whole turns, ends on the
// axes, negative and past a turn): an arc is its whole ellipse cut by the
// angles, a pie slice's fill the disc's rows cut by them.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/bgi/screen_access.h"
#include "screen_fixture.h"

using namespace bgi;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The angles from start to end, counter-clockwise, as the library reads them.
struct Range {
  double start, span;
};

Range range_of(int stangle, int endangle) {
  const std::int64_t st = ((std::int64_t{stangle} % 360) + 360) % 360;
  const std::int64_t en = ((std::int64_t{endangle} % 360) + 360) % 360;
  std::int64_t span = ((en - st) % 360 + 360) % 360;
  if (span == 0 && stangle != endangle) {
    span = 360;
  }
  return {static_cast<double>(st), static_cast<double>(span)};
}

// Whether the offset (dx, dy upwards) of an ellipse with these radii lies
// within the range: its parametric angle by atan2, in degrees.
bool within(const Range& r, std::int64_t dx, std::int64_t dy_up, std::int64_t rx, std::int64_t ry) {
  if (r.span >= 360) {
    return true;
  }
  const double ux = rx > 0 ? static_cast<double>(dx) / static_cast<double>(rx) : 0.0;
  const double uy = ry > 0 ? static_cast<double>(dy_up) / static_cast<double>(ry) : 0.0;
  double angle = 0;
  if (ux != 0 || uy != 0) {
    angle = std::atan2(uy, ux) * 180 / kPi;
    if (angle < 0) {
      angle += 360;
    }
  }
  double from_start = std::fmod(angle - r.start, 360.0);
  if (from_start < 0) {
    from_start += 360;
  }
  return from_start <= r.span + 1e-9 || from_start >= 360 - 1e-9;
}

std::vector<std::uint8_t> screen_copy() {
  return {screen_pixels(), screen_pixels() + kScreenWidth * kScreenHeight};
}

class ArcAngles : public ScreenTest {
 protected:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  int angle() {
    static const int kSpecial[] = {0, 45, 90, 180, 270, 360, -90, 450, 720, 1, 359, 179, 181};
    return pick(0, 1) ? kSpecial[pick(0, 12)] : pick(-800, 800);
  }
  int radius() { return pick(0, 9) == 0 ? pick(0, 3000) : pick(0, 260); }
  int centre(int size) { return pick(0, 4) == 0 ? pick(-400, size + 400) : pick(0, size - 1); }

  std::mt19937 rng_{4242};
};

}  // namespace

TEST_F(ArcAngles, AnArcIsItsEllipseCutByTheAngles) {
  setcolor(15);
  for (int k = 0; k < 400; ++k) {
    const int cx = centre(kScreenWidth), cy = centre(kScreenHeight);
    const int rx = radius(), ry = pick(0, 1) ? rx : radius();
    const int st = angle(), en = angle();
    cleardevice();
    ellipse(cx, cy, 0, 360, rx, ry);
    const std::vector<std::uint8_t> whole = screen_copy();
    cleardevice();
    ellipse(cx, cy, st, en, rx, ry);
    const Range r = range_of(st, en);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool on_ellipse = whole[static_cast<std::size_t>(y) * kScreenWidth + x] == 15;
        const bool expected = on_ellipse && within(r, x - cx, cy - y, rx, ry);
        ASSERT_EQ(at(x, y) == 15, expected)
            << "(" << x << ", " << y << ") of ellipse " << cx << ", " << cy << " radii " << rx
            << ", " << ry << " from " << st << " to " << en;
      }
    }
  }
}

TEST_F(ArcAngles, APieSliceFillsTheDiscRowsCutByTheAngles) {
  for (int k = 0; k < 300; ++k) {
    const int cx = centre(kScreenWidth), cy = centre(kScreenHeight);
    const int r = radius(), st = angle(), en = angle();
    const Range range = range_of(st, en);
    // The fill: each row of the disc, half-width rounded to the nearest
    // pixel, cut by the angles; then the outline drawn over it.
    cleardevice();
    const double rr = static_cast<double>(r) * r;
    for (int y = std::max(0, cy - r); y <= std::min(kScreenHeight - 1, cy + r); ++y) {
      const double dy = y - cy;
      const auto half = static_cast<int>(std::floor(std::sqrt(std::max(0.0, rr - dy * dy)) + 0.5));
      for (int x = std::max(0, cx - half); x <= std::min(kScreenWidth - 1, cx + half); ++x) {
        if (within(range, x - cx, cy - y, r, r)) {
          putpixel(x, y, 4);
        }
      }
    }
    setcolor(15);
    arc(cx, cy, st, en, r);
    if (range.span < 360) {
      for (const double t : {range.start, range.start + range.span}) {
        const double radians = t * kPi / 180;
        line(cx, cy, cx + static_cast<int>(std::lround(r * std::cos(radians))),
             cy - static_cast<int>(std::lround(r * std::sin(radians))));
      }
    }
    const std::vector<std::uint8_t> expected = screen_copy();
    cleardevice();
    setfillstyle(SOLID_FILL, 4);
    pieslice(cx, cy, st, en, r);
    ASSERT_TRUE(screen_copy() == expected)
        << "pie slice at " << cx << ", " << cy << " radius " << r << " from " << st << " to " << en;
  }
}
