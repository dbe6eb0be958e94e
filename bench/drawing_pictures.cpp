// A drawing's PNG and SVG, each beside its baselines, for each sample
// drawing (samples/, with its grid file) drawn on the screen:
//   ours         encode_png of the screen as it lies
//   deflate_alone  only what the file cannot do without: the same rows
//                deflated by zlib with the same settings and their CRC
//   libpng_same  libpng with the same zlib settings on the same rows
//   libpng_6     libpng at its default settings (level 6) on the same rows
//   as_before    the writer as it was: two copies of the screen, byte loops
//                for the palette check and the packing, libpng at level 1
//   render_ours / render_as_before   the drawing read, drawn and written as
//                zorbel-render does it, with one writer or the other
//   svg          the drawing read and written as zorbel-render --svg does it
// After the runs: the medians and ratios (goals: ours at most 1.1x
// deflate_alone and libpng_same; render_ours no slower than render_as_before; svg at most
// 1.3x render_ours), and each
// sample's size beside optipng -o2's (goal at most 1.15x), when optipng is
// on the PATH (Debian's optipng).
//   bench_drawing_pictures --benchmark_repetitions=9
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "quiet_process.h"
#include "render/drawing_render.h"
#include "render/svg_drawing.h"
#include "vector/drawing_pair.h"
#include "zorblib/screen_size.h"

namespace {

namespace fs = std::filesystem;
using namespace zorbel;

const char* const kSamples[] = {"chart", "fills", "house", "ornament", "poster"};

struct Sample {
  std::string name;
  std::string zbl;
  render::Drawing drawing;
  std::vector<std::uint8_t> screen;  // the drawing drawn
  std::vector<std::uint8_t> rows;    // each row: filter byte 0, 4-bit pixels
};

render::Drawing read_drawing(const std::string& zbl) {
  const drawing_files::PairRead pair =
      drawing_files::read_pair(zbl, drawing_files::GridFile::optional, maxx, maxy);
  render::Drawing d;
  d.records = pair.drawing.records;
  d.range = pair.grid.range;
  d.approximation = pair.grid.approximation;
  return d;
}

std::vector<std::uint8_t> packed_rows(const std::uint8_t* pixels) {
  constexpr int kStride = bgi::kScreenWidth / 2;
  std::vector<std::uint8_t> rows;
  rows.reserve((1 + kStride) * bgi::kScreenHeight);
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    rows.push_back(0);
    const std::uint8_t* in = pixels + y * bgi::kScreenWidth;
    for (int x = 0; x < bgi::kScreenWidth; x += 2) {
      rows.push_back(static_cast<std::uint8_t>((in[x] << 4) | in[x + 1]));
    }
  }
  return rows;
}

std::vector<Sample>& samples() {
  static std::vector<Sample> made = [] {
    render::start_graphics();
    read_screen_size();
    std::vector<Sample> all;
    for (const char* name : kSamples) {
      Sample s;
      s.name = name;
      s.zbl = std::string(ZORBEL_SAMPLES_DIR) + "/" + name + ".zbl";
      s.drawing = read_drawing(s.zbl);
      render::render_drawing(s.drawing, false);
      const std::uint8_t* pixels = bgi::screen_pixels();
      s.screen.assign(pixels, pixels + bgi::kScreenWidth * bgi::kScreenHeight);
      s.rows = packed_rows(pixels);
      all.push_back(std::move(s));
    }
    return all;
  }();
  return made;
}

bgi::IndexedPixels picture_of(const Sample& s) {
  return {bgi::kScreenWidth, bgi::kScreenHeight, s.screen.data(), bgi::palette(), {}};
}

std::size_t deflate_alone(const std::vector<std::uint8_t>& rows, std::vector<std::uint8_t>* out) {
  static z_stream* const stream = [] {
    auto* made = new z_stream{};
    deflateInit2(made, bgi::kPngDeflateLevel, Z_DEFLATED, bgi::kPngWindowBits, bgi::kPngMemLevel,
                 Z_DEFAULT_STRATEGY);
    return made;
  }();
  deflateReset(stream);
  out->resize(deflateBound(stream, rows.size()));
  stream->next_in = const_cast<Bytef*>(rows.data());  // zlib only reads it
  stream->avail_in = static_cast<uInt>(rows.size());
  stream->next_out = out->data();
  stream->avail_out = static_cast<uInt>(out->size());
  deflate(stream, Z_FINISH);
  const std::size_t size = out->size() - stream->avail_out;
  benchmark::DoNotOptimize(crc32(0, out->data(), static_cast<uInt>(size)));
  return size;
}

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
void no_flush(png_structp) {}

// libpng writing 640 x 480 4-bit rows (without their filter bytes) at a level.
bool libpng_write(std::string* out, png_bytep* rows, int level) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, append_bytes, no_flush);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, bgi::kScreenWidth, bgi::kScreenHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = {bgi::palette()[i].r, bgi::palette()[i].g, bgi::palette()[i].b};
  }
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<png_bytep> row_pointers(std::vector<std::uint8_t>& rows) {
  std::vector<png_bytep> pointers;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    pointers.push_back(rows.data() + y * (1 + bgi::kScreenWidth / 2) + 1);
  }
  return pointers;
}

// The writer as it was, from the screen: a copy into a picture, another
// for the scale, the pixels checked and packed a byte at a time, level 1.
std::string as_before(const std::uint8_t* screen) {
  std::vector<std::uint8_t> picture(screen, screen + bgi::kScreenWidth * bgi::kScreenHeight);
  const std::vector<std::uint8_t> scaled = picture;
  for (const std::uint8_t p : scaled) {
    if (p >= 16) {
      return {};
    }
  }
  constexpr int kStride = bgi::kScreenWidth / 2;
  std::vector<std::uint8_t> packed(kStride * bgi::kScreenHeight);
  std::vector<png_bytep> rows(bgi::kScreenHeight);
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    std::uint8_t* out = &packed[static_cast<std::size_t>(y) * kStride];
    const std::uint8_t* in = &scaled[static_cast<std::size_t>(y) * bgi::kScreenWidth];
    for (int x = 0; x + 1 < bgi::kScreenWidth; x += 2) {
      out[x / 2] = static_cast<std::uint8_t>((in[x] << 4) | in[x + 1]);
    }
    rows[static_cast<std::size_t>(y)] = out;
  }
  std::string bytes;
  libpng_write(&bytes, rows.data(), 1);
  return bytes;
}

void register_all() {
  for (Sample& s : samples()) {
    Sample* sample = &s;
    benchmark::RegisterBenchmark(("ours/" + s.name).c_str(), [sample](benchmark::State& state) {
      std::string bytes, error;
      for (auto _ : state) {
        bgi::encode_png(picture_of(*sample), &bytes, &error);
        benchmark::DoNotOptimize(bytes.data());
      }
    });
    benchmark::RegisterBenchmark(("deflate_alone/" + s.name).c_str(),
                                 [sample](benchmark::State& state) {
                                   std::vector<std::uint8_t> out;
                                   for (auto _ : state) {
                                     benchmark::DoNotOptimize(deflate_alone(sample->rows, &out));
                                   }
                                 });
    benchmark::RegisterBenchmark(("libpng_same/" + s.name).c_str(),
                                 [sample](benchmark::State& state) {
                                   std::vector<png_bytep> rows = row_pointers(sample->rows);
                                   std::string bytes;
                                   for (auto _ : state) {
                                     bytes.clear();
                                     libpng_write(&bytes, rows.data(), bgi::kPngDeflateLevel);
                                     benchmark::DoNotOptimize(bytes.data());
                                   }
                                 });
    benchmark::RegisterBenchmark(("libpng_6/" + s.name).c_str(), [sample](benchmark::State& state) {
      std::vector<png_bytep> rows = row_pointers(sample->rows);
      std::string bytes;
      for (auto _ : state) {
        bytes.clear();
        libpng_write(&bytes, rows.data(), 6);
        benchmark::DoNotOptimize(bytes.data());
      }
    });
    benchmark::RegisterBenchmark(("as_before/" + s.name).c_str(),
                                 [sample](benchmark::State& state) {
                                   for (auto _ : state) {
                                     benchmark::DoNotOptimize(as_before(sample->screen.data()));
                                   }
                                 });
    benchmark::RegisterBenchmark(("render_ours/" + s.name).c_str(),
                                 [sample](benchmark::State& state) {
                                   std::string bytes, error;
                                   for (auto _ : state) {
                                     render::render_drawing(read_drawing(sample->zbl), false);
                                     bgi::encode_png(bgi::screen_picture_pixels(), &bytes, &error);
                                     benchmark::DoNotOptimize(bytes.data());
                                   }
                                 });
    benchmark::RegisterBenchmark(("render_as_before/" + s.name).c_str(),
                                 [sample](benchmark::State& state) {
                                   for (auto _ : state) {
                                     render::render_drawing(read_drawing(sample->zbl), false);
                                     benchmark::DoNotOptimize(as_before(bgi::screen_pixels()));
                                   }
                                 });
    benchmark::RegisterBenchmark(("svg/" + s.name).c_str(), [sample](benchmark::State& state) {
      for (auto _ : state) {
        benchmark::DoNotOptimize(render::svg_drawing(read_drawing(sample->zbl), false, 1));
      }
    });
  }
}

void print_sizes() {
  std::string folder_pattern = (fs::temp_directory_path() / "zorbel-png-bench-XXXXXX").string();
  const fs::path folder = mkdtemp(folder_pattern.data());
  std::printf(
      "\nsizes (bytes): ours, as before (level 1), optipng -o2 of ours (goal: ours at most "
      "1.15x)\n");
  for (const Sample& s : samples()) {
    std::string ours, error;
    bgi::encode_png(picture_of(s), &ours, &error);
    const fs::path mine = folder / (s.name + ".png");
    const fs::path optimised = folder / (s.name + "_optipng.png");
    std::ofstream(mine, std::ios::binary) << ours;
    const std::size_t before = as_before(s.screen.data()).size();
    if (!run_quietly({"optipng", "-quiet", "-o2", "-out", optimised.string(), mine.string()})) {
      std::printf("  %-10s %7zu  %7zu  (optipng did not run: is it installed?)\n", s.name.c_str(),
                  ours.size(), before);
      continue;
    }
    const auto best = static_cast<double>(fs::file_size(optimised));
    std::printf("  %-10s %7zu  %7zu  %7.0f  = %5.3fx\n", s.name.c_str(), ours.size(), before, best,
                static_cast<double>(ours.size()) / best);
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  register_all();
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedians:\n");
  for (const Sample& s : samples()) {
    const std::string n = "/" + s.name;
    std::printf(" %s\n", s.name.c_str());
    reporter.print_ratio("ours vs its deflate alone", "ours" + n, "deflate_alone" + n,
                         "at most 1.1x");
    reporter.print_ratio("ours vs libpng, same settings", "ours" + n, "libpng_same" + n,
                         "at most 1.1x");
    reporter.print_ratio("ours vs libpng at level 6", "ours" + n, "libpng_6" + n, "-");
    reporter.print_ratio("ours vs as before", "ours" + n, "as_before" + n, "-");
    reporter.print_ratio("read, draw, write vs as before", "render_ours" + n,
                         "render_as_before" + n, "at most 1x");
    reporter.print_ratio("svg vs read, draw, write", "svg" + n, "render_ours" + n, "at most 1.3x");
  }
  print_sizes();
  benchmark::Shutdown();
  return 0;
}
