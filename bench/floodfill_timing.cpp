// Times a flood fill of each scene of floodfill_scenes.h without a benchmark
// library, so that the native build and the web page run the same code: the
// median of kRuns runs, each of as many fills as take kRunMs (a browser's
// clock ticks coarsely), in microseconds per fill, one line a scene on
// standard output ("fill open: 7.10 us ...").
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "floodfill_scenes.h"

namespace {

constexpr int kRuns = 15;
constexpr int kWarmUpFills = 40;
constexpr double kRunMs = 20;

}  // namespace

int main() {
  for (const floodfill_scenes::Scene& scene : floodfill_scenes::kScenes) {
    floodfill_scenes::draw(scene);
    int colour = 1;
    for (int k = 0; k < kWarmUpFills; ++k) {
      floodfill_scenes::fill_once(scene, colour);
    }
    std::vector<double> per_fill_us;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      int fills = 0;
      std::chrono::duration<double, std::micro> spent{};
      do {
        floodfill_scenes::fill_once(scene, colour);
        ++fills;
        spent = std::chrono::steady_clock::now() - start;
      } while (spent.count() < kRunMs * 1000);
      per_fill_us.push_back(spent.count() / fills);
    }
    std::sort(per_fill_us.begin(), per_fill_us.end());
    std::printf("fill %s: %.2f us (median of %d runs of %.0f ms)\n", scene.name,
                per_fill_us[kRuns / 2], kRuns, kRunMs);
  }
  return 0;
}
