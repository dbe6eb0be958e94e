// Times the Circle command's rubber-band step without a benchmark library, so
// that the native build and the web page run the same code: the median of
// kRuns runs of kSteps steps, in microseconds per step, on standard output.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "rubber_band_step.h"

namespace {

constexpr int kRuns = 15;
constexpr int kSteps = 200;

}  // namespace

int main() {
  zorbel::bench::start_screen();
  int16_t radius = 40;
  for (int k = 0; k < kSteps; ++k) {  // warm-up
    zorbel::bench::rubber_band_step(&radius);
  }
  std::vector<double> per_step_us;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kSteps; ++k) {
      zorbel::bench::rubber_band_step(&radius);
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    per_step_us.push_back(spent.count() / kSteps);
  }
  std::sort(per_step_us.begin(), per_step_us.end());
  std::printf("rubber-band step: %.1f us (median of %d runs of %d steps)\n", per_step_us[kRuns / 2],
              kRuns, kSteps);
  return 0;
}
