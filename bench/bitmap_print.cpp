// Save Bitmap and Load Bitmap of the whole screen, each beside a plain fwrite
// or fread of the same 307,200 bytes, and Print of a 100-record drawing beside
// building its 60 bands from a flat array. The files go to a temporary
// directory. After the runs the medians of each pair and their ratio are
// printed (goal: within 3x).
//
// TMPDIR picks the file system: on a disk the flushes weigh, on a tmpfs
// (TMPDIR=/dev/shm) they cost next to nothing and the pixel work shows.
//
// Save Bitmap replaces its file only with a complete new one (written beside
// it, flushed to the disk, renamed), so its pair has a third figure: fwrite
// with the same flush and rename, the cost of that safety alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"
#include "platform/host/host.h"
#include "raster/bitmap_files.h"
#include "raster/printing.h"
#include "shell/startup.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"
#include "zorblib/file_picker.h"
#include "zorblib/screen_size.h"

using namespace zorbel;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr size_t kScreenBytes = static_cast<size_t>(kWidth) * kHeight;

int level(int x, int y) {
  return (x * 7 + y * 3 + (x ^ y) / 5) % 16;
}

// The program's state before its command loop, in a fresh directory that is
// removed at exit, with the printer going to lpt1.prn there.
void start_program() {
  static bool started = false;
  if (started) {
    return;
  }
  started = true;
  static std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-bench-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  std::filesystem::current_path(dir);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(dir, ignored);
  });
  unsetenv("ZORBEL_LPT1");
  set_start_values();
  free_all_records(drawing);
  bgi::reset_for_tests();
  bgi::initgraph(&graphics_start.gdriver, &graphics_start.gmode, "");
  read_screen_size();
  allocate_backing_stores();
  drawing.flag = 0;
}

void paint_screen() {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bgi::putpixel(x, y, level(x, y));
    }
  }
}

std::vector<uint8_t> flat_picture() {
  std::vector<uint8_t> pixels(kScreenBytes);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>(level(x, y));
    }
  }
  return pixels;
}

// --- Save Bitmap ------------------------------------------------------------------

void BM_SaveBitmap_Screen(benchmark::State& state) {
  start_program();
  paint_screen();
  for (auto _ : state) {
    // The save asks the mouse once a row: a fresh script clock each time, so
    // the empty script never counts as spent.
    state.PauseTiming();
    host::start_script_for_tests("");
    state.ResumeTiming();
    benchmark::DoNotOptimize(mapbit(0, 0, 640, 480, "bench"));
  }
}

void BM_SaveBitmap_Fwrite(benchmark::State& state) {
  start_program();
  const std::vector<uint8_t> pixels = flat_picture();
  for (auto _ : state) {
    std::FILE* out = std::fopen("plain.bmp", "wb");
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    std::fclose(out);
  }
}

void BM_SaveBitmap_FwriteFlushRename(benchmark::State& state) {
  start_program();
  const std::vector<uint8_t> pixels = flat_picture();
  for (auto _ : state) {
    std::FILE* out = std::fopen(".plain.tmp", "wb");
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
    std::rename(".plain.tmp", "plain.bmp");
  }
}

// --- Load Bitmap ------------------------------------------------------------------

void BM_LoadBitmap_Screen(benchmark::State& state) {
  start_program();
  paint_screen();
  host::start_script_for_tests("");
  mapbit(0, 0, 640, 480, "load");
  for (auto _ : state) {
    benchmark::DoNotOptimize(detect_immage("load.bmp"));
  }
}

void BM_LoadBitmap_Fread(benchmark::State& state) {
  start_program();
  paint_screen();
  host::start_script_for_tests("");
  mapbit(0, 0, 640, 480, "load");
  std::vector<uint8_t> pixels(kScreenBytes);
  for (auto _ : state) {
    std::FILE* in = std::fopen("load.bmp", "rb");
    benchmark::DoNotOptimize(std::fread(pixels.data(), 1, pixels.size(), in));
    std::fclose(in);
  }
}

// --- Print ------------------------------------------------------------------------

// A full table of circles, lines, ellipses, solid bars and arcs across the screen.
void hundred_records() {
  const char kinds[] = {'c', 'l', 'e', 'h', 'a'};
  for (int16_t k = 0; k < kRecordCount; ++k) {
    comando_rec& r = drawing.comando[k];
    r = comando_rec{};
    r.linea[0] = kinds[k % 5];
    r.text[0] = '*';
    r.x1 = static_cast<int16_t>(40 + (k % 10) * 60);
    r.y1 = static_cast<int16_t>(40 + (k / 10) * 42);
    switch (r.linea[0]) {
      case 'l':
      case 'h':  // corners; depth, solid fill, colour
        r.x2 = static_cast<int16_t>(r.x1 + 50);
        r.y2 = static_cast<int16_t>(r.y1 + 30);
        r.pangolo = 5;
        r.fangolo = 1;
        r.raggio = 9;
        break;
      case 'e':  // angles, radii
        r.fangolo = 360;
        r.x2 = 25;
        r.y2 = 15;
        break;
      default:  // centre, angles, radius
        r.fangolo = 270;
        r.raggio = 20;
        break;
    }
  }
  drawing.cont = kRecordCount;
}

void BM_Print_Screen(benchmark::State& state) {
  start_program();
  hundred_records();
  for (auto _ : state) {
    printa();
  }
}

// The same print to a device node, written as it comes: the drawing and the
// bands without the file's flush and rename.
void BM_Print_ToDevice(benchmark::State& state) {
  start_program();
  hundred_records();
  setenv("ZORBEL_LPT1", "/dev/null", 1);
  for (auto _ : state) {
    printa();
  }
  unsetenv("ZORBEL_LPT1");
}

// The renderer alone: the 100 records drawn on a cleared screen.
void BM_Print_DrawingOnly(benchmark::State& state) {
  start_program();
  hundred_records();
  for (auto _ : state) {
    bgi::cleardevice();
    view();
  }
}

// The 60 bands' column bytes from a flat array of colour numbers.
void BM_Print_FlatArray(benchmark::State& state) {
  const std::vector<uint8_t> pixels = flat_picture();
  std::vector<uint8_t> stream;
  stream.reserve(2 + 60 * 647);
  for (auto _ : state) {
    stream.assign({27, '1'});
    for (int y0 = 0; y0 < kHeight; y0 += 8) {
      stream.insert(stream.end(), {27, 42, 4, 128, 2});
      for (int x = 0; x < kWidth; ++x) {
        uint8_t column = 0;
        for (int k = 0; k < 8; ++k) {
          if (pixels[static_cast<size_t>(y0 + k) * kWidth + x] != 0) {
            column = static_cast<uint8_t>(column | (0x80u >> k));
          }
        }
        stream.push_back(column);
      }
      stream.insert(stream.end(), {'\r', '\n'});
    }
    benchmark::DoNotOptimize(stream.data());
  }
}

constexpr int kRepetitions = 9;
BENCHMARK(BM_SaveBitmap_Screen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveBitmap_Fwrite)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveBitmap_FwriteFlushRename)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadBitmap_Screen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadBitmap_Fread)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Print_Screen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Print_ToDevice)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Print_DrawingOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Print_FlatArray)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Keeps each run's median real time for the summary.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_ms_[run.run_name.function_name] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void summary() const {
    std::printf("\nmedian real times (ms), the command vs the plain cost of its bytes:\n");
    pair("SaveBitmap", "BM_SaveBitmap_Screen", "BM_SaveBitmap_Fwrite");
    pair("  (same safety)", "BM_SaveBitmap_Screen", "BM_SaveBitmap_FwriteFlushRename");
    pair("LoadBitmap", "BM_LoadBitmap_Screen", "BM_LoadBitmap_Fread");
    pair("Print", "BM_Print_Screen", "BM_Print_FlatArray");
    pair("  (to a device)", "BM_Print_ToDevice", "BM_Print_FlatArray");
    pair("  (drawing only)", "BM_Print_DrawingOnly", "BM_Print_FlatArray");
  }

 private:
  void pair(const char* label, const char* command, const char* baseline) const {
    const auto a = medians_ms_.find(command);
    const auto b = medians_ms_.find(baseline);
    if (a == medians_ms_.end() || b == medians_ms_.end()) {
      return;
    }
    std::printf("  %-16s %9.3f  %9.3f  ratio %6.2fx (goal 3x)\n", label, a->second, b->second,
                a->second / b->second);
  }

  std::map<std::string, double> medians_ms_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianCollector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.summary();
  benchmark::Shutdown();
  return 0;
}
