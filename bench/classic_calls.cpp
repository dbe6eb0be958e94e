// The classic calls through the C header beside the same calls through the
// library's C++ face, and the new drawing calls beside the figures they grow
// from:
//   lines     the same 100 lines between fixed random points, through
//             <graphics.h> (each call checks that graphics are on) and
//             through bgi:: directly
//   fillpoly  a 100-point star around the centre, radius 200, filled solid,
//             beside the full pie slice of the same radius (the existing fill)
//   thick     the 100 lines three pixels wide, beside the same lines plain
// The summary prints the medians.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"
#include "random_segments.h"

// Last: the classic header's words (far, near ...) are macros after it.
#include <zorbel/graphics.h>

namespace {

constexpr int kStarPoints = 100;

// Points alternately at radius 200 and 120.
const std::vector<int>& star() {
  static const std::vector<int> points = [] {
    std::vector<int> p;
    for (int k = 0; k < kStarPoints; ++k) {
      const double r = k % 2 == 0 ? 200 : 120, a = 2 * 3.14159265358979 * k / kStarPoints;
      p.push_back(320 + static_cast<int>(std::lround(r * std::cos(a))));
      p.push_back(240 - static_cast<int>(std::lround(r * std::sin(a))));
    }
    return p;
  }();
  return points;
}

// Graphics started through the C header, in memory.
void start_classic() {
  setenv("ZORBEL_GRAPHICS", "headless", 1);
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  setcolor(WHITE);
}

void BM_LinesThroughTheCHeader(benchmark::State& state) {
  start_classic();
  for (auto _ : state) {
    for (const Segment& s : random_segments()) {
      line(s.x1, s.y1, s.x2, s.y2);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesThroughTheCHeader);

void BM_LinesThroughTheCppFace(benchmark::State& state) {
  start_classic();
  for (auto _ : state) {
    for (const Segment& s : random_segments()) {
      bgi::line(s.x1, s.y1, s.x2, s.y2);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesThroughTheCppFace);

void BM_FillpolyHundredPoints(benchmark::State& state) {
  start_classic();
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTRED);
  for (auto _ : state) {
    bgi::fillpoly(kStarPoints, star().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillpolyHundredPoints);

void BM_FullPieSlice(benchmark::State& state) {
  start_classic();
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTRED);
  for (auto _ : state) {
    bgi::pieslice(320, 240, 0, 360, 200);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullPieSlice);

void BM_ThickLines(benchmark::State& state) {
  start_classic();
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  for (auto _ : state) {
    for (const Segment& s : random_segments()) {
      bgi::line(s.x1, s.y1, s.x2, s.y2);
    }
    benchmark::ClobberMemory();
  }
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
}
BENCHMARK(BM_ThickLines);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times:\n");
  reporter.print_ratio("100 lines, C header vs C++ face", "BM_LinesThroughTheCHeader",
                       "BM_LinesThroughTheCppFace", "<= 1.1x");
  reporter.print_ratio("fillpoly, 100 points vs a full pie slice", "BM_FillpolyHundredPoints",
                       "BM_FullPieSlice", "-");
  reporter.print_ratio("100 thick lines vs plain", "BM_ThickLines", "BM_LinesThroughTheCppFace",
                       "-");
  benchmark::Shutdown();
  return 0;
}
