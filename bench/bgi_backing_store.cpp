// Saving and restoring the whole screen in four bands through getimage and
// putimage, against plain memcpy of the same bytes; and a flood fill of the
// whole screen against memset of its pixels. Prints each ratio of the medians
// at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"

namespace {

constexpr int kBands = 4;
constexpr int kBandRows = 121;  // (479 + 1) / 4 + 1; the last band reaches past the screen

struct Store {
  std::vector<std::vector<std::uint8_t>> bands;
  Store() : bands(kBands, std::vector<std::uint8_t>(bgi::imagesize(0, 0, 639, kBandRows - 1))) {}
};

void save(Store& store) {
  for (int k = 0; k < kBands; ++k) {
    bgi::getimage(0, k * kBandRows, 639, k * kBandRows + kBandRows - 1,
                  store.bands[static_cast<std::size_t>(k)].data());
  }
}

void restore(const Store& store) {
  for (int k = 0; k < kBands; ++k) {
    bgi::putimage(0, k * kBandRows, store.bands[static_cast<std::size_t>(k)].data(), bgi::COPY_PUT);
  }
}

void BM_SaveRestoreBands(benchmark::State& state) {
  bgi::reset_for_tests();
  Store store;
  for (auto _ : state) {
    save(store);
    restore(store);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SaveRestoreBands);

// The same bytes in the same four pieces, copied with memcpy.
struct PlainCopy {
  std::vector<std::uint8_t> screen =
      std::vector<std::uint8_t>(bgi::kScreenWidth * bgi::kScreenHeight, 1);
  std::vector<std::vector<std::uint8_t>> bands = std::vector<std::vector<std::uint8_t>>(
      kBands, std::vector<std::uint8_t>(bgi::kScreenWidth* kBandRows));

  static std::size_t band_bytes(int k) {
    const int rows = std::min(kBandRows, bgi::kScreenHeight - k * kBandRows);
    return static_cast<std::size_t>(rows) * bgi::kScreenWidth;
  }
  std::uint8_t* band_start(int k) {
    return screen.data() + static_cast<std::size_t>(k) * kBandRows * bgi::kScreenWidth;
  }
  void save_restore() {
    for (int k = 0; k < kBands; ++k) {
      std::memcpy(bands[static_cast<std::size_t>(k)].data(), band_start(k), band_bytes(k));
    }
    for (int k = 0; k < kBands; ++k) {
      std::memcpy(band_start(k), bands[static_cast<std::size_t>(k)].data(), band_bytes(k));
    }
    benchmark::DoNotOptimize(screen.data());
  }
};

void BM_SaveRestoreMemcpy(benchmark::State& state) {
  PlainCopy copy;
  for (auto _ : state) {
    copy.save_restore();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SaveRestoreMemcpy);

void BM_FloodfillScreen(benchmark::State& state) {
  bgi::reset_for_tests();
  int colour = 1;
  for (auto _ : state) {
    bgi::setfillstyle(bgi::SOLID_FILL, colour);
    bgi::floodfill(320, 240, 15);
    colour = colour % 14 + 1;  // never the border, always a change
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodfillScreen);

void BM_FloodfillMemset(benchmark::State& state) {
  std::vector<std::uint8_t> screen(bgi::kScreenWidth * bgi::kScreenHeight);
  int colour = 1;
  for (auto _ : state) {
    std::memset(screen.data(), colour, screen.size());
    colour = colour % 14 + 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodfillMemset);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times:\n");
  reporter.print_ratio("save+restore in 4 bands / memcpy", "BM_SaveRestoreBands",
                       "BM_SaveRestoreMemcpy", "<= 1.5x");
  reporter.print_ratio("floodfill of the whole screen / memset", "BM_FloodfillScreen",
                       "BM_FloodfillMemset", "<= 3x");
  benchmark::Shutdown();
  return 0;
}
