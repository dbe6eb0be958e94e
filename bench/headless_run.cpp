// A graphics program run in memory: a 1,000-frame animation (each frame a
// cleardevice, a few figures, a key test and a delay(40)) on the virtual
// clock, with and without its GIF, against the 40 s it takes in real time;
// and one frame of the GIF against a PNG of the same screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"
#include "platform/bgi/test_hooks.h"
#include "platform/dos/host_port.h"
#include "platform/host/memory/memory_host.h"

namespace {

constexpr int kFrames = 1000;
constexpr unsigned kFrameMs = 40;
constexpr double kRealTimeNs = kFrames * kFrameMs * 1e6;

std::string scratch(const char* name) {
  return "/tmp/zorbel-bench-" + std::to_string(getpid()) + "-" + name;
}

void draw_frame(int k) {
  bgi::cleardevice();
  bgi::setcolor(bgi::YELLOW);
  bgi::circle(60 + (k * 7) % 520, 240, 40);
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTRED);
  bgi::bar(20, 20 + k % 50, 60, 60 + k % 50);
  bgi::setcolor(bgi::LIGHTGREEN);
  bgi::line(0, 479, (k * 5) % 640, 300);
  bgi::rectangle(400, 100 + k % 30, 600, 200 + k % 30);
}

void run_animation(std::unique_ptr<host::memory::GifRecording> gif) {
  host::memory::Run run;
  run.budget_ms = 1000000000;
  run.gif = std::move(gif);
  host::install_backend(std::make_unique<host::memory::MemoryHost>(std::move(run)));
  int driver = bgi::DETECT, mode = 0;
  bgi::initgraph(&driver, &mode, "");
  for (int k = 0; k < kFrames; ++k) {
    draw_frame(k);
    benchmark::DoNotOptimize(host::key_waiting());
    host::delay(kFrameMs);
  }
  bgi::closegraph();
}

void BM_AnimationInMemory(benchmark::State& state) {
  bgi::reset_for_tests();
  for (auto _ : state) {
    run_animation(nullptr);
  }
}
BENCHMARK(BM_AnimationInMemory)->Unit(benchmark::kMillisecond);

void BM_AnimationInMemoryWithGif(benchmark::State& state) {
  bgi::reset_for_tests();
  const std::string path = scratch("animation.gif");
  for (auto _ : state) {
    std::string error;
    auto gif = host::memory::GifRecording::start(path, &error);
    if (!gif) {
      state.SkipWithError(error.c_str());
      break;
    }
    run_animation(std::move(gif));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_AnimationInMemoryWithGif)->Unit(benchmark::kMillisecond);

// One frame of the recording: the next picture drawn and offered 40 ms on,
// which writes the one before it.
void BM_GifFrame(benchmark::State& state) {
  bgi::reset_for_tests();
  int driver = bgi::DETECT, mode = 0;
  bgi::initgraph(&driver, &mode, "");
  const std::string path = scratch("frames.gif");
  std::string error;
  auto gif = host::memory::GifRecording::start(path, &error);
  int k = 0;
  for (auto _ : state) {
    draw_frame(k);
    gif->offer(bgi::shown_picture(), static_cast<std::uint64_t>(k) * kFrameMs);
    ++k;
  }
  gif->finish(bgi::shown_picture(), static_cast<std::uint64_t>(k) * kFrameMs, &error);
  std::remove(path.c_str());
}
BENCHMARK(BM_GifFrame);

// The same screens, each written as a PNG file.
void BM_PngOfTheScreen(benchmark::State& state) {
  bgi::reset_for_tests();
  int driver = bgi::DETECT, mode = 0;
  bgi::initgraph(&driver, &mode, "");
  const std::string path = scratch("frame.png");
  std::string error;
  int k = 0;
  for (auto _ : state) {
    draw_frame(k++);
    bgi::write_png(path, &error);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_PngOfTheScreen);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times:\n");
  for (const char* name : {"BM_AnimationInMemory", "BM_AnimationInMemoryWithGif"}) {
    if (const auto ns = reporter.ns(name)) {
      std::printf("  %-44s %10.3f ms  vs 40 s in real time = %7.0fx faster  (goal: >= 200x)\n",
                  name + 3, *ns / 1e6, kRealTimeNs / *ns);
    }
  }
  reporter.print_ratio("a GIF frame / a PNG of the same screen", "BM_GifFrame", "BM_PngOfTheScreen",
                       "reported");
  benchmark::Shutdown();
  return 0;
}
