// zorbel-render over a folder of 10,000 drawings, once with a grid file
// beside each drawing and once with none (each drawing's grid file is then
// looked up without case among the folder's names and not found): in one
// process, and split over eight processes by `xargs -P 8`. Goal: the folder
// without grid files within 1.1x the time of the one with them, both ways.
// The drawings are small (a line, a circle, a text), so the run's time is
// mostly reading, looking up and writing. TMPDIR picks the file system.
//   bench_batch_grid_lookup --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "median_summary.h"
#include "quiet_process.h"
#include "vector/drawing_files.h"
#include "vector/object_table.h"

namespace {

namespace fs = std::filesystem;
using namespace zorbel;

constexpr int kDrawings = 10000;
constexpr int kProcesses = 8;

struct Folders {
  fs::path root;
  std::vector<std::string> names;  // d00000.zbl ...
};

comando_rec record(char kind, int x1, int x2, int y1, int y2, int raggio, const char* text) {
  comando_rec r{};
  r.linea[0] = kind;
  r.x1 = static_cast<int16_t>(x1);
  r.x2 = static_cast<int16_t>(x2);
  r.y1 = static_cast<int16_t>(y1);
  r.y2 = static_cast<int16_t>(y2);
  r.raggio = static_cast<int16_t>(raggio);
  std::snprintf(r.text, sizeof r.text, "%s", text);
  return r;
}

const Folders& folders() {
  static const Folders made = [] {
    Folders f;
    std::string pattern = (fs::temp_directory_path() / "zorbel-batch-bench-XXXXXX").string();
    f.root = fs::path(mkdtemp(pattern.data()));
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(folders().root, ignored);
    });
    for (const char* folder : {"with_grids", "without_grids"}) {
      fs::create_directories(f.root / folder / "out");
    }
    const std::string grid = drawing_files::grd_text(1, 0);
    for (int k = 0; k < kDrawings; ++k) {
      const comando_rec records[] = {record('l', k % 600, 639, 10, 470, 0, "*"),
                                     record('c', 320, 0, 240, 0, 20 + k % 200, "*"),
                                     record('x', 0, 100, 0, 200, 0, "batch")};
      const std::string zbl = drawing_files::zbl_text(records, 3);
      char name[32];
      std::snprintf(name, sizeof name, "d%05d", k);
      f.names.push_back(std::string(name) + ".zbl");
      std::ofstream(f.root / "with_grids" / f.names.back(), std::ios::binary) << zbl;
      std::ofstream(f.root / "with_grids" / (std::string(name) + ".grd"), std::ios::binary) << grid;
      std::ofstream(f.root / "without_grids" / f.names.back(), std::ios::binary) << zbl;
    }
    return f;
  }();
  return made;
}

void BM_OneProcess(benchmark::State& state, const char* folder) {
  const Folders& f = folders();
  std::vector<std::string> args = {ZORBEL_RENDER_BINARY, "-d", "out"};
  args.insert(args.end(), f.names.begin(), f.names.end());
  for (auto _ : state) {
    if (!run_quietly(args, (f.root / folder).string())) {
      state.SkipWithError("zorbel-render failed");
      return;
    }
  }
}

void BM_EightProcesses(benchmark::State& state, const char* folder) {
  const Folders& f = folders();
  const std::string per_process = std::to_string(kDrawings / kProcesses);
  const std::string command = "ls | grep '\\.zbl$' | xargs -P " + std::to_string(kProcesses) +
                              " -n " + per_process + " " + ZORBEL_RENDER_BINARY + " -d out";
  for (auto _ : state) {
    if (!run_quietly({"/bin/sh", "-c", command}, (f.root / folder).string())) {
      state.SkipWithError("xargs or zorbel-render failed");
      return;
    }
  }
}

BENCHMARK_CAPTURE(BM_OneProcess, with_grids, "with_grids")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_OneProcess, without_grids, "without_grids")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EightProcesses, with_grids, "with_grids")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EightProcesses, without_grids, "without_grids")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  folders();
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n10,000 drawings without grid files beside the same with them:\n");
  reporter.print_ratio("one process", "BM_OneProcess/without_grids", "BM_OneProcess/with_grids",
                       "at most 1.1x");
  reporter.print_ratio("xargs -P 8", "BM_EightProcesses/without_grids",
                       "BM_EightProcesses/with_grids", "at most 1.1x");
  benchmark::Shutdown();
  return 0;
}
