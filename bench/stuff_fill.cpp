// A "w" record replayed over a whole open screen: the largest region a Stuff
// fill can meet.
#include <benchmark/benchmark.h>

#include "platform/bgi/bgi.h"
#include "vector/renderer.h"

using namespace zorbel;

namespace {

void OpenScreenFill(benchmark::State& state) {
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  const int pattern = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    bgi::cleardevice();
    state.ResumeTiming();
    vista('w', 320, 240, 2, static_cast<int16_t>(pattern), 0, 0, 0, 0);
  }
  state.SetItemsProcessed(state.iterations() * bgi::kScreenWidth * bgi::kScreenHeight);
  bgi::closegraph();
}

}  // namespace

BENCHMARK(OpenScreenFill)
    ->Arg(bgi::SOLID_FILL)
    ->Arg(bgi::XHATCH_FILL)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
