// Load of a drawing file of 1 GB (a sparse file: 101 valid blocks, then a
// hole), beside the same 101 blocks in a file of their own; and the refusal of
// a 1 GB file damaged in its first block. Each run is the whole Load command
// in-process (picker, reading, drawing the table, message 4 when the file holds
// more than the table), and its memory is the peak resident size above the
// size just before it. Goal: under 20 MB above idle and under 50 ms. Last, the
// earlier way of reading (the whole file, then the text) on a 64 MB file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "editing/save_load.h"
#include "platform/bgi/bgi.h"
#include "platform/dos/files.h"
#include "platform/host/host.h"
#include "shell/startup.h"
#include "vector/drawing_files.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"
#include "zorblib/screen_size.h"

using namespace zorbel;

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kHugeBytes = 1ull << 30;

std::string circles(int count, const char* radius) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += std::string("c\r\n") + std::to_string(100 + k) + "\r\n0\r\n200\r\n0\r\n0\r\n0\r\n" +
            radius + "\r\n0\r\n*\r\n";
  }
  return text;
}

// One folder per file, so the picker's first row is that file.
class Folders {
 public:
  Folders() {
    std::string pattern = (fs::temp_directory_path() / "zorbel-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    make("small", circles(101, "20"), 0);
    make("huge", circles(101, "20"), kHugeBytes);
    make("damaged", circles(1, "2x0") + circles(100, "20"), kHugeBytes);
    make("whole", circles(101, "20"), 64ull << 20);
  }
  ~Folders() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path operator[](const std::string& name) const { return root_ / name; }

 private:
  void make(const std::string& name, const std::string& head, std::uintmax_t size) {
    fs::create_directories(root_ / name);
    const fs::path file = root_ / name / "DRAWING.zbl";
    std::ofstream(file, std::ios::binary) << head;
    if (size > 0) {
      fs::resize_file(file, size);
    }
    std::ofstream(root_ / name / "DRAWING.grd", std::ios::binary) << "1\r\n0\r\n";
  }
  fs::path root_;
};

const Folders& folders() {
  static const Folders made;
  return made;
}

// The program right before its command loop, as start-up leaves it.
void start_program() {
  static bool started = false;
  if (started) {
    return;
  }
  started = true;
  set_start_values();
  free_all_records(drawing);
  host::start_script_for_tests("");
  graphics_start.gdriver = bgi::DETECT;
  graphics_start.gmode = 0;
  bgi::initgraph(&graphics_start.gdriver, &graphics_start.gmode, "");
  read_screen_size();
  allocate_backing_stores();
  grids();
  salva_schermo(ptr);
  salva_schermo(ptr1);
}

long status_kb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string wanted = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(wanted, 0) == 0) {
      return std::atol(line.c_str() + wanted.size());
    }
  }
  return -1;
}

// Lets the peak resident size start again from the size now.
void reset_peak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void Load(benchmark::State& state, const char* folder) {
  start_program();
  const fs::path previous = fs::current_path();
  fs::current_path(folders()[folder]);
  long most_above_idle_kb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    free_all_records(drawing);
    drawing.cont = 0;
    host::start_script_for_tests("wait 10\nclick 319 50\nwait 10000\n");
    const long idle_kb = status_kb("VmRSS");
    reset_peak();
    state.ResumeTiming();
    load_command(0, 0);
    state.PauseTiming();
    const long above = status_kb("VmHWM") - idle_kb;
    most_above_idle_kb = above > most_above_idle_kb ? above : most_above_idle_kb;
    if (drawing.cont != (std::string(folder) == "damaged" ? 0 : 100)) {
      state.SkipWithError("the load did not give the expected table");
    }
    state.ResumeTiming();
  }
  state.counters["peak_kB_above_idle"] = static_cast<double>(most_above_idle_kb);
  fs::current_path(previous);
}

void BM_Load_101Blocks_SmallFile(benchmark::State& state) {
  Load(state, "small");
}
void BM_Load_101Blocks_1GBFile(benchmark::State& state) {
  Load(state, "huge");
}
void BM_Load_DamagedFirstBlock_1GBFile(benchmark::State& state) {
  Load(state, "damaged");
}

// What reading cost when the whole file was read first: a 64 MB file (the
// 1 GB one would take a gigabyte), read whole and then parsed. It also shows
// that the memory figure sees what a load allocates.
void BM_WholeFileReadThenParse_64MBFile(benchmark::State& state) {
  const fs::path file = folders()["whole"] / "DRAWING.zbl";
  long most_above_idle_kb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const long idle_kb = status_kb("VmRSS");
    reset_peak();
    state.ResumeTiming();
    const std::optional<std::string> bytes = dos::read_whole_file(file.string());
    drawing_files::ZblReader reader;
    reader.take(bytes ? *bytes : "");
    const drawing_files::DrawingRead drawing = reader.finish();
    benchmark::DoNotOptimize(drawing.records.data());
    state.PauseTiming();
    const long above = status_kb("VmHWM") - idle_kb;
    most_above_idle_kb = above > most_above_idle_kb ? above : most_above_idle_kb;
    state.ResumeTiming();
  }
  state.counters["peak_kB_above_idle"] = static_cast<double>(most_above_idle_kb);
}

}  // namespace

BENCHMARK(BM_Load_101Blocks_SmallFile)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Load_101Blocks_1GBFile)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Load_DamagedFirstBlock_1GBFile)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WholeFileReadThenParse_64MBFile)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
