// zorbel-render's exports of one drawing timed inside the process: the same
// command lines the web page gives the tool's WebAssembly build (PNG at scale
// 1 and 4, SVG, the C, Python and JavaScript programs), each run as main runs
// it, files written, in a temporary folder holding the drawing and its grid
// file. The browser test runs it beside the page's own times.
//   bench_render_exports DRAWING.zbl [--benchmark_... flags]
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "render/render_options.h"
#include "render/render_run.h"

namespace {

namespace fs = std::filesystem;

struct Export {
  const char* name;
  std::vector<std::string> args;  // the command line, @ standing for the drawing's base name
};

std::vector<std::string> with_name(const std::vector<std::string>& args, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& arg : args) {
    std::string filled = arg;
    if (const size_t at = filled.find('@'); at != std::string::npos) {
      filled.replace(at, 1, name);
    }
    out.push_back(filled);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_render_exports DRAWING.zbl [--benchmark_... flags]\n");
    return 2;
  }
  const fs::path drawing = fs::absolute(argv[1]);
  const std::string name = drawing.stem().string();
  const fs::path folder =
      fs::temp_directory_path() / ("zorbel-exports-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::copy_file(drawing, folder / drawing.filename());
  if (fs::path grid = fs::path(drawing).replace_extension(".grd"); fs::exists(grid)) {
    fs::copy_file(grid, folder / grid.filename());
  }
  fs::current_path(folder);

  const std::vector<Export> exports = {
      {"png_x1", {"@.zbl", "-o", "@.png", "--scale", "1"}},
      {"png_x4", {"@.zbl", "-o", "@.png", "--scale", "4"}},
      {"svg", {"@.zbl", "--svg", "@.svg", "--scale", "1"}},
      {"c", {"--code", "c", "@.zbl", "-o", "@.c"}},
      {"python", {"--code", "python", "@.zbl", "-o", "@.py"}},
      {"js", {"--code", "js", "@.zbl", "-o", "@.mjs"}},
  };
  for (const Export& e : exports) {
    const zorbel::render::RenderOptions options =
        zorbel::render::read_render_options(with_name(e.args, name));
    benchmark::RegisterBenchmark(e.name, [options](benchmark::State& state) {
      for (auto _ : state) {
        if (zorbel::render::run_render(options) != 0) {
          state.SkipWithError("zorbel-render failed");
          break;
        }
      }
    })->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return 0;
}
