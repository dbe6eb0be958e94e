// zorbel-render beside ImageMagick, both as whole processes: one drawing of
// 100 records (lines, line-tos, circles, ellipses, arcs, pie slices, bars,
// texts in every font, Bezier curves and flood fills) as a PNG per process,
// and 1,000 such drawings in one zorbel-render call, timed per drawing.
// ImageMagick draws the same primitives: `convert -size 640x480 xc:black
// -draw '...'` with the same lines, circles, ellipses, arcs, paths for the pie
// slices, rectangles and depth edges for the bars, the texts' own strokes as
// polylines, Bezier curves and flood fills to the white border, without
// antialiasing (as ours: the borders stay pure white).
//
// After the runs the medians and the ratios are printed (goals: 5x for one
// drawing, 20x per drawing for 1,000 in one call; the house sample as one
// process at most 2.5x the time of /bin/true, the least a process costs). The files go to a
// temporary directory (TMPDIR picks the file system; ZORBEL_KEEP_RUNS keeps it). ImageMagick is
// /usr/bin/convert-im6.q16 unless ZORBEL_CONVERT names another.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/screen_access.h"
#include "quiet_process.h"
#include "vector/drawing_files.h"
#include "vector/object_table.h"

using namespace zorbel;

namespace {

namespace fs = std::filesystem;

constexpr int kRepetitions = 10;
constexpr int kManyDrawings = 1000;

comando_rec make(char kind, std::vector<int> numbers, const char* text = "*") {
  comando_rec r{};
  r.linea[0] = kind;
  int16_t* const fields[] = {&r.x1,      &r.x2,      &r.y1,     &r.y2,
                             &r.pangolo, &r.fangolo, &r.raggio, &r.curv};
  for (size_t k = 0; k < numbers.size(); ++k) {
    *fields[k] = static_cast<int16_t>(numbers[k]);
  }
  std::snprintf(r.text, sizeof r.text, "%s", text);
  return r;
}

// 100 records in bands: ten circles at the top with a flood fill in each, ten
// pie slices in pairs, ellipses and arcs round them, Bezier curves across,
// ten bars with depth and a fan of lines over them, texts in every font, a
// zigzag of line-tos. `shift` moves everything a few pixels so no two of the
// 1,000 drawings are the same. Fields in file order: x1, x2, y1, y2, pangolo,
// fangolo, raggio, curv.
std::vector<comando_rec> hundred_records(int shift) {
  std::vector<comando_rec> r;
  const int s = shift;
  auto column = [s](int k) { return 60 + 120 * (k % 5) + s; };
  for (int k = 0; k < 10; ++k) {  // circles, filled at the end
    r.push_back(make('c', {column(k), 0, 50 + 85 * (k / 5), 0, 0, 0, 35}));
  }
  for (int k = 0; k < 10; ++k) {  // pie slices, two to a pie
    const int start = k < 5 ? 30 * k : 30 * (k - 5) + 200;
    r.push_back(
        make('g', {column(k), 1 + k % 11, 220, 1 + k, start, start + 200 - (k / 5) * 40, 35}));
  }
  for (int k = 0; k < 5; ++k) {  // ellipses and arcs round the pies
    r.push_back(make('e', {column(k), 50, 220, 40, 0, 360}));
    r.push_back(make('a', {column(k), 0, 220, 0, 45 * k, 45 * k + 180, 45}));
  }
  for (int k = 0; k < 15; ++k) {  // Bezier curves across the pies
    r.push_back(make('X', {5 + s, 200 + 10 * k, 180 + 8 * k, 150 - 5 * k, 440 - 10 * k, 320 + 5 * k,
                           635 + s - 640 % (k + 7), 200 + 8 * k}));
  }
  for (int k = 0; k < 10; ++k) {  // bars with depth
    const int left = 20 + 62 * k + s;
    r.push_back(make('h', {left, left + 40, 340, 420, 8, k % 12 + 1, 15 - k}));
  }
  for (int k = 0; k < 20; ++k) {  // a fan of lines over the bars
    r.push_back(make('l', {320 + s, 10 + 32 * k + s, 475, 330}));
  }
  for (int k = 0; k < 10; ++k) {  // texts, two in each font
    static const char* const words[] = {"ZORBEL", "drawing", "Triplex", "small", "Sans",
                                        "Gothic", "records", "Bezier",  "fills", "ups"};
    r.push_back(make('x', {k % 5, 60 + 58 * k + s, k == 9 ? 1 : 0, k < 5 ? 290 : 450, 2 + k % 2},
                     words[k]));
  }
  r.push_back(make('m', {10 + s, 0, 305}));
  for (int k = 0; k < 4; ++k) {  // line-tos from the pen
    r.push_back(make('n', {160 + 150 * k + s, 0, 300 + (k % 2) * 30}));
  }
  for (int k = 0; k < 10; ++k) {  // flood fills inside the circles
    r.push_back(make('w', {column(k), 1 + k, 50 + 85 * (k / 5), 1 + k % 11}));
  }
  return r;
}

std::string colour_name(int colour) {
  const bgi::Rgb c = bgi::palette()[static_cast<size_t>(colour & 15)];
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string point(double px, double py) {
  char text[48];
  std::snprintf(text, sizeof text, " %.1f,%.1f", px, py);
  return text;
}

// The same drawing as ImageMagick draw primitives (the DEFAULT grid: grid
// units are pixels). Texts are drawn as the strokes our library draws them with.
std::string magick_primitives(const std::vector<comando_rec>& records) {
  std::string mvg = "stroke white fill none stroke-width 1\n";
  int pen_x = 0, pen_y = 0;
  for (const comando_rec& r : records) {
    switch (r.linea[0]) {
      case 'l':
        mvg += "line" + point(r.x1, r.y1) + point(r.x2, r.y2) + "\n";
        break;
      case 'm':
        pen_x = r.x1;
        pen_y = r.y1;
        break;
      case 'n':
        mvg += "line" + point(pen_x, pen_y) + point(r.x1, r.y1) + "\n";
        pen_x = r.x1;
        pen_y = r.y1;
        break;
      case 'c':
        mvg += "circle" + point(r.x1, r.y1) + point(r.x1 + r.raggio, r.y1) + "\n";
        break;
      case 'e':
        mvg += "ellipse" + point(r.x1, r.y1) + point(r.x2, r.y2) + " 0,360\n";
        break;
      case 'a':  // counter-clockwise angles are clockwise ones from -end to -start
        mvg += "ellipse" + point(r.x1, r.y1) + point(r.raggio, r.raggio) +
               point(360 - r.fangolo, 360 - r.pangolo) + "\n";
        break;
      case 'g': {
        const double a0 = r.pangolo * M_PI / 180, a1 = r.fangolo * M_PI / 180;
        mvg += "push graphic-context fill " + colour_name(r.y2) + "\npath 'M" + point(r.x1, r.y1) +
               " L" + point(r.x1 + r.raggio * std::cos(a0), r.y1 - r.raggio * std::sin(a0)) + " A" +
               point(r.raggio, r.raggio) + " 0 " + (r.fangolo - r.pangolo > 180 ? "1" : "0") +
               ",0" + point(r.x1 + r.raggio * std::cos(a1), r.y1 - r.raggio * std::sin(a1)) +
               " Z'\npop graphic-context\n";
        break;
      }
      case 'h': {
        const int d = r.pangolo;
        mvg += "push graphic-context fill " + colour_name(r.raggio) + "\nrectangle" +
               point(r.x1, r.y1) + point(r.x2, r.y2) + "\npop graphic-context\n";
        mvg += "polyline" + point(r.x2, r.y2) + point(r.x2 + d, r.y2 - d) +
               point(r.x2 + d, r.y1 - d) + point(r.x1 + d, r.y1 - d) + point(r.x1, r.y1) + "\n";
        mvg += "line" + point(r.x2, r.y1) + point(r.x2 + d, r.y1 - d) + "\n";
        break;
      }
      case 'x': {
        bgi::settextstyle(r.x1, r.y1, r.pangolo);
        bgi::settextjustify(bgi::CENTER_TEXT, 1);
        const bgi::TextShapes shapes = bgi::text_shapes(r.x2, r.y2, r.text);
        for (const auto& stroke : shapes.strokes) {
          mvg += stroke.size() == 1 ? "point" : "polyline";
          for (const bgi::ScreenPoint& p : stroke) {
            mvg += point(static_cast<double>(p.x), static_cast<double>(p.y));
          }
          mvg += "\n";
        }
        for (const bgi::ScreenPoint& p : shapes.squares) {
          mvg += "rectangle" + point(static_cast<double>(p.x), static_cast<double>(p.y)) +
                 point(static_cast<double>(p.x + shapes.square_side - 1),
                       static_cast<double>(p.y + shapes.square_side - 1)) +
                 "\n";
        }
        break;
      }
      case 'X':
        mvg += "bezier" + point(r.x1, r.y1) + point(r.x2, r.y2) + point(r.pangolo, r.fangolo) +
               point(r.raggio, r.curv) + "\n";
        break;
      case 'w':
        mvg += "push graphic-context fill " + colour_name(r.x2) + "\ncolor" + point(r.x1, r.y1) +
               " filltoborder\npop graphic-context\n";
        break;
      default:
        break;
    }
  }
  return mvg;
}

struct Files {
  fs::path dir;
  std::string one_drawing;
  std::vector<std::string> many_drawings;
  std::string magick_draw;
};

const Files& files() {
  static const Files made = [] {
    Files f;
    std::string pattern = (fs::temp_directory_path() / "zorbel-render-bench-XXXXXX").string();
    f.dir = fs::path(mkdtemp(pattern.data()));
    if (std::getenv("ZORBEL_KEEP_RUNS") == nullptr) {  // kept for a look when set
      std::atexit([] {
        std::error_code ignored;
        fs::remove_all(files().dir, ignored);
      });
    }
    int driver = bgi::DETECT, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    for (int k = 0; k < kManyDrawings; ++k) {
      const std::vector<comando_rec> records = hundred_records(k % 7);
      char name[32];
      std::snprintf(name, sizeof name, "d%04d.zbl", k);
      const fs::path path = f.dir / name;
      std::ofstream(path, std::ios::binary)
          << drawing_files::zbl_text(records.data(), static_cast<int>(records.size()));
      f.many_drawings.push_back(path.string());
      if (k == 0) {
        f.one_drawing = path.string();
        f.magick_draw = magick_primitives(records);
      }
    }
    fs::create_directories(f.dir / "out");
    return f;
  }();
  return made;
}

std::string convert_program() {
  const char* chosen = std::getenv("ZORBEL_CONVERT");
  return chosen != nullptr && *chosen != '\0' ? chosen : "/usr/bin/convert-im6.q16";
}

void BM_ZorbelRender_OneDrawing(benchmark::State& state) {
  const Files& f = files();
  const std::vector<std::string> args = {ZORBEL_RENDER_BINARY, f.one_drawing, "-o",
                                         (f.dir / "out" / "one.png").string()};
  for (auto _ : state) {
    if (!run_quietly(args)) {
      state.SkipWithError("zorbel-render failed");
      return;
    }
  }
}

// The house sample (samples/, with its grid file) as one process: what a
// process for one ordinary drawing costs.
void BM_ZorbelRender_HouseSample(benchmark::State& state) {
  const Files& f = files();
  const std::vector<std::string> args = {ZORBEL_RENDER_BINARY,
                                         std::string(ZORBEL_SAMPLES_DIR) + "/house.zbl", "-o",
                                         (f.dir / "out" / "house.png").string()};
  for (auto _ : state) {
    if (!run_quietly(args)) {
      state.SkipWithError("zorbel-render failed");
      return;
    }
  }
}

// The least a process costs: the baseline of a process for one drawing.
void BM_True_Process(benchmark::State& state) {
  for (auto _ : state) {
    if (!run_quietly({"/bin/true"})) {
      state.SkipWithError("/bin/true failed");
      return;
    }
  }
}

void BM_ImageMagick_OneDrawing(benchmark::State& state) {
  const Files& f = files();
  const std::vector<std::string> args = {
      convert_program(), "-size",
      "640x480",         "xc:black",
      "+antialias",      "-bordercolor",
      "white",           "-draw",
      f.magick_draw,     (f.dir / "out" / "magick.png").string()};
  for (auto _ : state) {
    if (!run_quietly(args)) {
      state.SkipWithError("ImageMagick failed (is /usr/bin/convert-im6.q16 there?)");
      return;
    }
  }
}

// One call for all 1,000 drawings; each iteration's time is the call's time
// divided by 1,000: the time per drawing.
void BM_ZorbelRender_PerDrawingOfThousandInOneCall(benchmark::State& state) {
  const Files& f = files();
  std::vector<std::string> args = {ZORBEL_RENDER_BINARY};
  args.insert(args.end(), f.many_drawings.begin(), f.many_drawings.end());
  args.push_back("-d");
  args.push_back((f.dir / "out").string());
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!run_quietly(args)) {
      state.SkipWithError("zorbel-render failed");
      return;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / kManyDrawings);
  }
}

BENCHMARK(BM_ZorbelRender_OneDrawing)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZorbelRender_HouseSample)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_True_Process)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ImageMagick_OneDrawing)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZorbelRender_PerDrawingOfThousandInOneCall)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Keeps each run's median time for the summary.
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
    const auto magick = medians_ms_.find("BM_ImageMagick_OneDrawing");
    if (magick == medians_ms_.end()) {
      return;
    }
    std::printf("\nmedian real time per drawing (ms), against ImageMagick's %.3f ms:\n",
                magick->second);
    line("one drawing a process", "BM_ZorbelRender_OneDrawing", magick->second, 5);
    line("1,000 in one call", "BM_ZorbelRender_PerDrawingOfThousandInOneCall", magick->second, 20);
    const auto bare = medians_ms_.find("BM_True_Process");
    if (bare == medians_ms_.end()) {
      return;
    }
    std::printf("against /bin/true's %.3f ms a process (goal at most 2.5x for the house):\n",
                bare->second);
    for (const char* name : {"BM_ZorbelRender_HouseSample", "BM_ZorbelRender_OneDrawing"}) {
      if (const auto one = medians_ms_.find(name); one != medians_ms_.end()) {
        std::printf("  %-30s %9.3f  %6.2fx\n", name, one->second, one->second / bare->second);
      }
    }
  }

 private:
  void line(const char* label, const char* name, double baseline, int goal) const {
    const auto found = medians_ms_.find(name);
    if (found == medians_ms_.end()) {
      return;
    }
    std::printf("  %-22s %9.3f  %6.1fx faster (goal %dx)\n", label, found->second,
                baseline / found->second, goal);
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
