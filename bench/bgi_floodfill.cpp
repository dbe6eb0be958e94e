// Flood fills of the five scenes of floodfill_scenes.h, each against a
// memset of the whole screen. The summary prints the medians, and for the
// circle also what its rows cost a flat loop (memchr and memset of each
// row's span).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "floodfill_scenes.h"
#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"

namespace {

using floodfill_scenes::kBorder;
using floodfill_scenes::kScenes;
using floodfill_scenes::start_screen;

void fill_scene(benchmark::State& state, const floodfill_scenes::Scene& scene) {
  floodfill_scenes::draw(scene);
  int colour = 1;
  for (auto _ : state) {
    floodfill_scenes::fill_once(scene, colour);
    benchmark::ClobberMemory();
  }
}

void BM_FillOpen(benchmark::State& state) {
  fill_scene(state, kScenes[0]);
}
BENCHMARK(BM_FillOpen);

void BM_FillHatch(benchmark::State& state) {
  fill_scene(state, kScenes[1]);
}
BENCHMARK(BM_FillHatch);

void BM_FillComb(benchmark::State& state) {
  fill_scene(state, kScenes[2]);
}
BENCHMARK(BM_FillComb);

void BM_FillSpiral(benchmark::State& state) {
  fill_scene(state, kScenes[3]);
}
BENCHMARK(BM_FillSpiral);

void BM_FillCircle(benchmark::State& state) {
  fill_scene(state, kScenes[4]);
}
BENCHMARK(BM_FillCircle);

// A floor for the circle: its rows' spans, each looked at with memchr and
// set with memset in a copy of the scene, as a fill by rows at the least
// must.
void BM_CircleRowsFlat(benchmark::State& state) {
  start_screen();
  bgi::circle(320, 240, 200);
  bgi::setfillstyle(bgi::SOLID_FILL, 1);
  bgi::floodfill(320, 240, kBorder);
  std::vector<unsigned char> screen(bgi::screen_pixels(),
                                    bgi::screen_pixels() + bgi::kScreenWidth * bgi::kScreenHeight);
  struct Span {
    int y, left, right;
  };
  std::vector<Span> spans;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    const unsigned char* row = screen.data() + static_cast<std::size_t>(y) * bgi::kScreenWidth;
    int left = -1, right = -1;
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      if (row[x] == 1) {
        left = left < 0 ? x : left;
        right = x;
      }
    }
    if (left >= 0) {
      spans.push_back({y, left, right});
    }
  }
  int colour = 2;
  for (auto _ : state) {
    for (const Span& s : spans) {
      unsigned char* row = screen.data() + static_cast<std::size_t>(s.y) * bgi::kScreenWidth;
      const auto n = static_cast<std::size_t>(s.right - s.left + 1);
      if (std::memchr(row + s.left, kBorder, n) == nullptr) {
        std::memset(row + s.left, colour, n);
      }
    }
    colour = colour % 14 + 1;
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CircleRowsFlat);

// The baseline: every pixel of the screen set with one memset.
void BM_Memset(benchmark::State& state) {
  std::vector<unsigned char> screen(bgi::kScreenWidth * bgi::kScreenHeight);
  int colour = 1;
  for (auto _ : state) {
    std::memset(screen.data(), colour, screen.size());
    colour = colour % 14 + 1;
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memset);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times, flood fill vs a memset of the whole screen:\n");
  reporter.print_ratio("open screen", "BM_FillOpen", "BM_Memset", "<= 3x");
  reporter.print_ratio("open screen, cross-hatch", "BM_FillHatch", "BM_Memset", "<= 5x");
  reporter.print_ratio("comb (320 one-pixel runs a row)", "BM_FillComb", "BM_Memset",
                       "<= 100x, <= 300 us");
  reporter.print_ratio("spiral corridor, 3 px wide", "BM_FillSpiral", "BM_Memset",
                       "<= 100x, <= 300 us");
  reporter.print_ratio("inside a circle of radius 200", "BM_FillCircle", "BM_Memset", "<= 4x");
  reporter.print_ratio("  its rows by memchr + memset alone", "BM_CircleRowsFlat", "BM_Memset",
                       "-");
  benchmark::Shutdown();
  return 0;
}
