// The cost of one rubber-band step (put the clean screen back, draw the
// figure and its handles) against a 60 Hz display frame, and of replaying a
// full table of mixed objects. The summary gives the medians as shares of the
// frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "rubber_band_step.h"
#include "vector/drawing.h"
#include "vector/object_table.h"
#include "vector/renderer.h"

using namespace zorbel;
using zorbel::bench::rubber_band_step;
using zorbel::bench::start_screen;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The mean wall time of one iteration as a share of a 60 Hz frame, in percent
// (goal for the rubber-band step: under 5).
class FrameShare {
 public:
  explicit FrameShare(benchmark::State& state)
      : state_(state), start_(std::chrono::steady_clock::now()) {}
  ~FrameShare() {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    const double iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    state_.counters["frame_percent"] = 100.0 * elapsed.count() / iterations / kFrameSeconds;
  }

 private:
  benchmark::State& state_;
  std::chrono::steady_clock::time_point start_;
};

void BM_RubberBandCircleStep(benchmark::State& state) {
  start_screen();
  int16_t radius = 40;
  const FrameShare share(state);
  for (auto _ : state) {
    rubber_band_step(&radius);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RubberBandCircleStep);

void BM_RestoreCleanScreen(benchmark::State& state) {
  start_screen();
  const FrameShare share(state);
  for (auto _ : state) {
    restore_schermo(ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestoreCleanScreen);

void fill_mixed_table() {
  free_all_records(drawing);
  static const char kinds[] = {'l', 'c', 'e', 'a', 'g', 'h', 'n', 'm', 'x', 'X'};
  for (int16_t k = 0; k < kRecordCount; ++k) {
    comando_rec& r = drawing.comando[k];
    r.linea[0] = kinds[k % 10];
    r.linea[1] = '\0';
    const int16_t cx = static_cast<int16_t>(80 + (k * 37) % 480);
    const int16_t cy = static_cast<int16_t>(60 + (k * 53) % 360);
    r.x1 = cx;
    r.y1 = cy;
    r.x2 = static_cast<int16_t>(cx + 40);
    r.y2 = static_cast<int16_t>(cy + 30);
    r.pangolo = 0;
    r.fangolo = 270;
    r.raggio = static_cast<int16_t>(10 + k % 30);
    r.curv = cy;
    switch (r.linea[0]) {
      case 'g':
        r.x2 = bgi::HATCH_FILL;
        r.y2 = 4;
        break;
      case 'h':
        r.pangolo = 8;
        r.fangolo = bgi::SOLID_FILL;
        r.raggio = 2;
        break;
      case 'x':
        r.x1 = bgi::DEFAULT_FONT;
        r.y1 = bgi::HORIZ_DIR;
        r.pangolo = 1;
        r.x2 = cx;
        r.y2 = cy;
        std::strcpy(r.text, "ZORBEL");
        break;
      case 'X':
        r.pangolo = static_cast<int16_t>(cx + 60);
        r.fangolo = static_cast<int16_t>(cy - 40);
        r.raggio = static_cast<int16_t>(cx + 90);
        break;
      default:
        break;
    }
  }
  drawing.cont = kRecordCount;
}

void BM_ReplayFullMixedTable(benchmark::State& state) {
  start_screen();
  fill_mixed_table();
  const FrameShare share(state);
  for (auto _ : state) {
    drawing.x = 0;
    drawing.y = 0;
    bgi::cleardevice();
    view();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReplayFullMixedTable);

void print_frame_share(const MedianReporter& reporter, const char* what, const std::string& name,
                       const char* goal) {
  if (const auto ns = reporter.ns(name)) {
    std::printf("  %-40s %9.3f us = %6.2f %% of a 60 Hz frame (goal: %s)\n", what, *ns / 1e3,
                100.0 * *ns / 1e9 / kFrameSeconds, goal);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times against the 60 Hz frame (%.3f ms):\n", kFrameSeconds * 1e3);
  print_frame_share(reporter, "rubber-band step of a circle", "BM_RubberBandCircleStep", "< 5 %");
  print_frame_share(reporter, "restore of the clean screen", "BM_RestoreCleanScreen", "-");
  print_frame_share(reporter, "replay of a 100-record mixed table", "BM_ReplayFullMixedTable",
                    "<= 2 %");
  benchmark::Shutdown();
  return 0;
}
