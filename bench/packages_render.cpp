// The native side of the packages' speed figures (bench/packages_speed.py):
// one drawing drawn as zorbel-render draws it, in one process: the replay
// alone (what the Python package's render() is held to), the drawing's text
// read and replayed (what the JavaScript module's renderDrawing does), and
// zorbel-render's whole work for one drawing (read, replay, PNG bytes), the
// other reading of "the time zorbel-render takes".
//   bench_packages_render DRAWING.zbl [benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/bgi/png.h"
#include "render/drawing_render.h"
#include "render/screen_picture.h"
#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"
#include "zorblib/screen_size.h"

namespace {

std::string file_text(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
      text.append(buffer, n);
    }
    std::fclose(f);
  }
  return text;
}

// The drawing file's bytes read as Load reads them, without the file.
zorbel::drawing_files::DrawingRead scanned(const std::string& zbl) {
  zorbel::drawing_files::ZblReader reader;
  reader.take(zbl);
  return reader.finish();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_packages_render DRAWING.zbl [benchmark flags]\n");
    return 2;
  }
  using namespace zorbel;
  render::start_graphics();
  read_screen_size();
  const std::string path = argv[1];
  const drawing_files::PairRead pair =
      drawing_files::read_pair(path, drawing_files::GridFile::optional, maxx, maxy);
  if (const drawing_files::ReadFault& fault = pair.fault(); fault.happened()) {
    std::fprintf(stderr, "%s: %s\n", fault.file.c_str(), fault.why.c_str());
    return 1;
  }
  render::Drawing drawing;
  drawing.records = pair.drawing.records;
  drawing.range = pair.grid.range;
  drawing.approximation = pair.grid.approximation;
  const std::string zbl = file_text(path);

  benchmark::RegisterBenchmark("render", [&](benchmark::State& state) {
    for (auto _ : state) {
      render::render_drawing(drawing, false);
    }
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("read_and_render", [&](benchmark::State& state) {
    for (auto _ : state) {
      const drawing_files::DrawingRead read = scanned(zbl);
      render::Drawing d;
      d.records = read.records;
      render::render_drawing(d, false);
    }
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("read_render_png", [&](benchmark::State& state) {
    for (auto _ : state) {
      const drawing_files::DrawingRead read = scanned(zbl);
      render::Drawing d;
      d.records = read.records;
      render::render_drawing(d, false);
      std::string png, error;
      bgi::encode_png(bgi::screen_picture_pixels(), &png, &error);
      benchmark::DoNotOptimize(png.data());
    }
  })->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
