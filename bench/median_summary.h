// A console reporter that keeps every benchmark's median real time, so that a
// bench can print its figures beside their baselines once all runs are done.
// Run with --benchmark_repetitions=N: the median of the repetitions is kept;
// without repetitions the single run's time stands in for it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      const double ns =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[name] = ns;
      } else if (run.run_type == Run::RT_Iteration) {
        singles_[name] = ns;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median real time of one iteration, in nanoseconds.
  std::optional<double> ns(const std::string& name) const {
    if (const auto m = medians_.find(name); m != medians_.end()) {
      return m->second;
    }
    if (const auto s = singles_.find(name); s != singles_.end()) {
      return s->second;
    }
    return std::nullopt;
  }

  // "what: <ours> vs <baseline> = ratio (goal: ...)" when both ran.
  void print_ratio(const char* what, const std::string& ours, const std::string& baseline,
                   const char* goal) const {
    const auto a = ns(ours), b = ns(baseline);
    if (!a || !b || *b <= 0) {
      return;
    }
    std::printf("  %-44s %10.3f us  vs %10.3f us  = %7.2fx  (goal: %s)\n", what, *a / 1e3, *b / 1e3,
                *a / *b, goal);
  }

  // "what: <ours> (goal: ...)" when it ran.
  void print_time(const char* what, const std::string& ours, const char* goal) const {
    if (const auto a = ns(ours)) {
      std::printf("  %-44s %10.3f us  (goal: %s)\n", what, *a / 1e3, goal);
    }
  }

 private:
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};
