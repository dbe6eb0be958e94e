// Filled rectangles and text through the graphics library, each beside its
// baseline in the same run:
//   rectangles  1,000 solid bars (fixed random corners and colours) a step,
//               beside pixman filling the same rectangles of an 8-bit image
//               (pixman_image_fill_rectangles, one call a rectangle as the
//               colours change; and its raw pixman_fill) when the build found
//               pixman (Debian's libpixman-1-dev); goal at most 0.6x pixman
//   text        a 40-character line in each stroke font at size 4, and in
//               the 8 x 8 font at size 1, as time a glyph; goal at most
//               200 ns a glyph of a stroke font, 3.6x the 8 x 8 font's
//   bench_bgi_rectangles_text --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "median_summary.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/test_hooks.h"

#ifdef ZORBEL_BENCH_PIXMAN
#include <pixman.h>
#endif

namespace {

constexpr int kRectangles = 1000;
constexpr char kLine[] = "ZORBEL draws 640 x 480 screens: 0123456";
constexpr int kGlyphs = sizeof kLine - 1;

void start_screen() {
  bgi::reset_for_tests();
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
}

struct Box {
  int left, top, right, bottom, colour;
};

const std::vector<Box>& boxes() {
  static const std::vector<Box> list = [] {
    std::vector<Box> b;
    std::uint32_t state = 2024;
    auto next = [&state](int bound) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    };
    for (int i = 0; i < kRectangles; ++i) {
      const int x = next(600), y = next(440);
      b.push_back({x, y, x + 4 + next(160), y + 4 + next(120), 1 + next(15)});
    }
    for (Box& box : b) {
      box.right = box.right > 639 ? 639 : box.right;
      box.bottom = box.bottom > 479 ? 479 : box.bottom;
    }
    return b;
  }();
  return list;
}

void BM_Rectangles(benchmark::State& state) {
  start_screen();
  for (auto _ : state) {
    for (const Box& b : boxes()) {
      bgi::setfillstyle(bgi::SOLID_FILL, b.colour);
      bgi::bar(b.left, b.top, b.right, b.bottom);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Rectangles)->Unit(benchmark::kMicrosecond);

#ifdef ZORBEL_BENCH_PIXMAN
struct PixmanScreen {
  std::vector<std::uint32_t> words = std::vector<std::uint32_t>(640 * 480 / 4);
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8, 640, 480, words.data(), 640);
  ~PixmanScreen() { pixman_image_unref(image); }
};

void BM_PixmanFillRectangles(benchmark::State& state) {
  PixmanScreen screen;
  for (auto _ : state) {
    for (const Box& b : boxes()) {
      // An a8 pixel takes the colour's alpha: the colour number, scaled.
      const pixman_color_t colour{0, 0, 0, static_cast<std::uint16_t>(b.colour * 257)};
      const pixman_rectangle16_t r{static_cast<std::int16_t>(b.left),
                                   static_cast<std::int16_t>(b.top),
                                   static_cast<std::uint16_t>(b.right - b.left + 1),
                                   static_cast<std::uint16_t>(b.bottom - b.top + 1)};
      pixman_image_fill_rectangles(PIXMAN_OP_SRC, screen.image, &colour, 1, &r);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PixmanFillRectangles)->Unit(benchmark::kMicrosecond);

void BM_PixmanFill(benchmark::State& state) {
  PixmanScreen screen;
  for (auto _ : state) {
    for (const Box& b : boxes()) {
      pixman_fill(screen.words.data(), 640 / 4, 8, b.left, b.top, b.right - b.left + 1,
                  b.bottom - b.top + 1, static_cast<std::uint32_t>(b.colour));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PixmanFill)->Unit(benchmark::kMicrosecond);
#endif

// The time of one glyph: the line drawn at 20 heights a step.
void BM_Text(benchmark::State& state) {
  start_screen();
  const int font = static_cast<int>(state.range(0));
  bgi::settextstyle(font, bgi::HORIZ_DIR, font == bgi::DEFAULT_FONT ? 1 : 4);
  for (auto _ : state) {
    for (int y = 0; y < 20; ++y) {
      bgi::outtextxy(0, 20 * y, kLine);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 20 * kGlyphs);
}
BENCHMARK(BM_Text)
    ->Arg(bgi::DEFAULT_FONT)
    ->Arg(bgi::TRIPLEX_FONT)
    ->Arg(bgi::SMALL_FONT)
    ->Arg(bgi::SANS_SERIF_FONT)
    ->Arg(bgi::GOTHIC_FONT)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian times:\n");
  reporter.print_ratio("1,000 bars vs pixman_image_fill_rectangles", "BM_Rectangles",
                       "BM_PixmanFillRectangles", "at most 0.6x");
  reporter.print_ratio("1,000 bars vs pixman_fill", "BM_Rectangles", "BM_PixmanFill", "-");
  const char* const fonts[] = {"8 x 8", "triplex", "small", "sans-serif", "gothic"};
  for (int font = 0; font < 5; ++font) {
    const std::string name = "BM_Text/" + std::to_string(font);
    if (const auto ns = reporter.ns(name)) {
      const double per_glyph = *ns / (20 * kGlyphs);
      const double eight = reporter.ns("BM_Text/0").value_or(0) / (20 * kGlyphs);
      std::printf("  a glyph, %-12s %8.1f ns  = %5.2fx the 8 x 8 font  (goal: %s)\n", fonts[font],
                  per_glyph, eight > 0 ? per_glyph / eight : 0.0,
                  font == 0 ? "-" : "at most 200 ns, 3.6x");
    }
  }
  benchmark::Shutdown();
  return 0;
}
