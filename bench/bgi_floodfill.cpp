// Flood fills of five scenes, each against a memset of the whole screen:
//   open    an empty screen, solid fill
//   hatch   an empty screen, cross-hatch pattern
//   comb    a line at every even x down to row 439 over an open strip: 320
//           one-pixel runs a row
//   spiral  a square spiral corridor 3 pixels wide, 59 turns
//   circle  the inside of a circle of radius 200
// Every fill paints the same region again in the next colour (never the
// border's), so the scene is drawn once. The summary prints the medians, and
// for the circle also what its rows cost a flat loop (memchr and memset of
// each row's span).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"

namespace {

constexpr int kBorder = bgi::WHITE;

void start_screen() {
  bgi::reset_for_tests();
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  bgi::cleardevice();
  bgi::setcolor(kBorder);
}

void draw_comb() {
  for (int x = 0; x < bgi::kScreenWidth; x += 2) {
    bgi::line(x, 0, x, 439);
  }
}

// A wall that winds outwards from the centre in straight pieces 4, 4, 8, 8,
// 12, 12, ... pixels long (right, down, left, up), so neighbouring turns
// stand 4 pixels apart, until a piece runs off the screen; a frame around
// the outer turn closes the corridor's outer end.
void draw_spiral() {
  int x = 320, y = 240, left = x, right = x;
  const int dx[4] = {1, 0, -1, 0};
  const int dy[4] = {0, 1, 0, -1};
  for (int piece = 0;; ++piece) {
    const int length = 4 * (piece / 2 + 1);
    const int nx = x + dx[piece % 4] * length, ny = y + dy[piece % 4] * length;
    bgi::line(x, y, nx, ny);
    if (ny < 0 || ny >= bgi::kScreenHeight || nx < 0 || nx >= bgi::kScreenWidth) {
      break;
    }
    x = nx;
    y = ny;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  bgi::rectangle(left, 0, right, bgi::kScreenHeight - 1);
}

void fill_scene(benchmark::State& state, int pattern, int seed_x, int seed_y) {
  int colour = 1;
  for (auto _ : state) {
    bgi::setfillstyle(pattern, colour);
    bgi::floodfill(seed_x, seed_y, kBorder);
    colour = colour % 14 + 1;
    benchmark::ClobberMemory();
  }
}

void BM_FillOpen(benchmark::State& state) {
  start_screen();
  fill_scene(state, bgi::SOLID_FILL, 320, 240);
}
BENCHMARK(BM_FillOpen);

void BM_FillHatch(benchmark::State& state) {
  start_screen();
  fill_scene(state, bgi::XHATCH_FILL, 320, 240);
}
BENCHMARK(BM_FillHatch);

void BM_FillComb(benchmark::State& state) {
  start_screen();
  draw_comb();
  fill_scene(state, bgi::SOLID_FILL, 321, 460);
}
BENCHMARK(BM_FillComb);

void BM_FillSpiral(benchmark::State& state) {
  start_screen();
  draw_spiral();
  fill_scene(state, bgi::SOLID_FILL, 322, 242);
}
BENCHMARK(BM_FillSpiral);

void BM_FillCircle(benchmark::State& state) {
  start_screen();
  bgi::circle(320, 240, 200);
  fill_scene(state, bgi::SOLID_FILL, 320, 240);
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
