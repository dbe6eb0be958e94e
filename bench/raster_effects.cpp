// The raster effects on a full 640 x 480 screen, each beside a plain loop over
// a flat byte array doing the same arithmetic, built the same way. After the
// runs the medians of each pair and their ratio are printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "raster/convolution.h"
#include "raster/median.h"
#include "raster/point_ops.h"

using namespace zorbel;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

int level(int x, int y) {
  return (x * 7 + y * 3 + (x ^ y) / 5) % 16;
}

void start_screen() {
  static bool started = false;
  if (!started) {
    int driver = bgi::DETECT;
    int mode = 0;
    bgi::initgraph(&driver, &mode, "");
    started = true;
  }
}

void paint_screen() {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bgi::putpixel(x, y, level(x, y));
    }
  }
}

std::vector<uint8_t> flat_picture() {
  std::vector<uint8_t> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>(level(x, y));
    }
  }
  return pixels;
}

constexpr int16_t kLaplace[9] = {-1, -1, -1, -1, 8, -1, -1, -1, -1};

// --- weighted sum --------------------------------------------------------------

void BM_FilterLaplace_Screen(benchmark::State& state) {
  start_screen();
  for (auto _ : state) {
    state.PauseTiming();
    paint_screen();
    state.ResumeTiming();
    const int16_t* a = kLaplace;
    matrix_multiply(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], kWeightedSum);
  }
}

// The same sums over the pixels the filter writes, from a copy of the picture.
void BM_FilterLaplace_FlatArray(benchmark::State& state) {
  std::vector<uint8_t> pixels = flat_picture();
  std::vector<uint8_t> source = pixels;
  for (auto _ : state) {
    for (int y = 21; y < kHeight; ++y) {
      for (int x = 2; x < kWidth; ++x) {
        int16_t sum = 0;
        int i = 0;
        for (int dy = 1; dy >= -1; --dy) {
          for (int dx = -1; dx <= 1; ++dx, ++i) {
            const int nx = x + dx;
            const int ny = y + dy;
            const int v = nx < kWidth && ny < kHeight
                              ? source[static_cast<size_t>(ny) * kWidth + static_cast<size_t>(nx)]
                              : 0;
            sum = static_cast<int16_t>(sum + static_cast<int8_t>(kLaplace[i]) * v);
          }
        }
        pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] =
            static_cast<uint8_t>(sum & 15);
      }
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

// --- median --------------------------------------------------------------------

void BM_FilterMedian_Screen(benchmark::State& state) {
  start_screen();
  for (auto _ : state) {
    state.PauseTiming();
    paint_screen();
    state.ResumeTiming();
    matrix_multiply(0, 0, 0, 0, 0, 0, 0, 0, 0, kMedian);
  }
}

void BM_FilterMedian_FlatArray(benchmark::State& state) {
  const std::vector<uint8_t> source = flat_picture();
  std::vector<uint8_t> pixels = source;
  for (auto _ : state) {
    for (int y = 21; y < kHeight; ++y) {
      for (int x = 2; x < kWidth; ++x) {
        int16_t v[9];
        int i = 0;
        for (int dy = 1; dy >= -1; --dy) {
          for (int dx = -1; dx <= 1; ++dx, ++i) {
            const int nx = x + dx;
            const int ny = y + dy;
            v[i] = nx < kWidth && ny < kHeight
                       ? source[static_cast<size_t>(ny) * kWidth + static_cast<size_t>(nx)]
                       : 0;
          }
        }
        pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] =
            static_cast<uint8_t>(mid(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]));
      }
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

// --- a point operation -----------------------------------------------------------

void BM_EasyBinary_Screen(benchmark::State& state) {
  start_screen();
  paint_screen();
  for (auto _ : state) {
    binarizza1(8);
  }
}

void BM_EasyBinary_FlatArray(benchmark::State& state) {
  std::vector<uint8_t> pixels = flat_picture();
  const int16_t limit = 8;
  for (auto _ : state) {
    for (int y = 16; y < kHeight - 21; ++y) {
      for (int x = 0; x < kWidth - 1; ++x) {
        uint8_t& c = pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
        c = c < limit ? 0 : 15;
      }
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

// The floor under every effect: one getpixel and one putpixel per pixel of
// the working area, no rule.
void BM_PixelCallsOnly_Screen(benchmark::State& state) {
  start_screen();
  paint_screen();
  for (auto _ : state) {
    for (int y = 16; y < kHeight - 21; ++y) {
      for (int x = 0; x < kWidth - 1; ++x) {
        bgi::putpixel(x, y, static_cast<int>(bgi::getpixel(x, y)));
      }
    }
  }
}

BENCHMARK(BM_FilterLaplace_Screen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterLaplace_FlatArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterMedian_Screen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterMedian_FlatArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EasyBinary_Screen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EasyBinary_FlatArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelCallsOnly_Screen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times, on the screen vs the same arithmetic on a flat byte array:\n");
  reporter.print_ratio("3 x 3 convolution (Laplace)", "BM_FilterLaplace_Screen",
                       "BM_FilterLaplace_FlatArray", "<= 2x");
  reporter.print_ratio("point operation (Easy Binary)", "BM_EasyBinary_Screen",
                       "BM_EasyBinary_FlatArray", "<= 3x");
  reporter.print_ratio("median filter", "BM_FilterMedian_Screen", "BM_FilterMedian_FlatArray",
                       "<= 1.5x");
  reporter.print_time("getpixel + putpixel alone over the working area", "BM_PixelCallsOnly_Screen",
                      "-");
  benchmark::Shutdown();
  return 0;
}
