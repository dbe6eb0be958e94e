// Circles and lines through the graphics library, each beside a flat loop
// built the same way that sets the same kind of outline in a plain byte
// array with no clipping (a midpoint circle, a Bresenham line):
//   circles  one circle a step, the radius going 10, 11, ... 230 and round
//            again, centred on the screen
//   arcs     the same circles from 30 to 300 degrees
//   lines    100 lines between fixed random points of the screen a step
// The summary prints the medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"
#include "random_segments.h"

namespace {

constexpr int kWidth = bgi::kScreenWidth;
constexpr int kHeight = bgi::kScreenHeight;

void start_screen() {
  bgi::reset_for_tests();
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  bgi::setcolor(bgi::WHITE);
}

int next_radius(int radius) {
  return radius == 230 ? 10 : radius + 1;
}

void BM_Circles(benchmark::State& state) {
  start_screen();
  int radius = 10;
  for (auto _ : state) {
    bgi::circle(320, 240, radius);
    radius = next_radius(radius);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Circles);

void BM_Arcs(benchmark::State& state) {
  start_screen();
  int radius = 10;
  for (auto _ : state) {
    bgi::arc(320, 240, 30, 300, radius);
    radius = next_radius(radius);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Arcs);

void BM_CirclesFlatLoop(benchmark::State& state) {
  std::vector<std::uint8_t> pixels(kWidth * kHeight);
  auto set = [&pixels](int x, int y) {
    pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = 15;
  };
  int radius = 10;
  for (auto _ : state) {
    const int cx = 320, cy = 240;
    int x = radius, y = 0, error = 1 - radius;
    while (y <= x) {
      set(cx + x, cy + y);
      set(cx - x, cy + y);
      set(cx + x, cy - y);
      set(cx - x, cy - y);
      set(cx + y, cy + x);
      set(cx - y, cy + x);
      set(cx + y, cy - x);
      set(cx - y, cy - x);
      ++y;
      if (error < 0) {
        error += 2 * y + 1;
      } else {
        --x;
        error += 2 * (y - x) + 1;
      }
    }
    radius = next_radius(radius);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CirclesFlatLoop);

void BM_Lines(benchmark::State& state) {
  start_screen();
  for (auto _ : state) {
    for (const Segment& s : random_segments()) {
      bgi::line(s.x1, s.y1, s.x2, s.y2);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Lines);

void BM_LinesFlatLoop(benchmark::State& state) {
  std::vector<std::uint8_t> pixels(kWidth * kHeight);
  for (auto _ : state) {
    for (const Segment& s : random_segments()) {
      int x = s.x1, y = s.y1;
      const int dx = std::abs(s.x2 - s.x1), sx = s.x1 < s.x2 ? 1 : -1;
      const int dy = -std::abs(s.y2 - s.y1), sy = s.y1 < s.y2 ? 1 : -1;
      int error = dx + dy;
      for (;;) {
        pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = 15;
        if (x == s.x2 && y == s.y2) {
          break;
        }
        const int e2 = 2 * error;
        if (e2 >= dy) {
          error += dy;
          x += sx;
        }
        if (e2 <= dx) {
          error += dx;
          y += sy;
        }
      }
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesFlatLoop);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times, the library vs a flat loop into a byte array:\n");
  reporter.print_ratio("one circle, r = 10..230", "BM_Circles", "BM_CirclesFlatLoop",
                       "<= 8x, about 3 us");
  reporter.print_ratio("one arc 30..300 degrees, r = 10..230", "BM_Arcs", "BM_CirclesFlatLoop",
                       "-");
  reporter.print_ratio("100 lines", "BM_Lines", "BM_LinesFlatLoop", "<= 3.3x, about 120 us");
  benchmark::Shutdown();
  return 0;
}
