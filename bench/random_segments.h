// The same 100 lines between fixed random points of the screen, for the
// benches that draw lines.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/bgi/bgi.h"

struct Segment {
  int x1, y1, x2, y2;
};

inline const std::vector<Segment>& random_segments() {
  static const std::vector<Segment> list = [] {
    constexpr int kLines = 100;
    std::vector<Segment> s;
    std::uint32_t state = 12345;
    auto next = [&state](int bound) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    };
    for (int i = 0; i < kLines; ++i) {
      const int x1 = next(bgi::kScreenWidth), y1 = next(bgi::kScreenHeight);
      const int x2 = next(bgi::kScreenWidth), y2 = next(bgi::kScreenHeight);
      s.push_back({x1, y1, x2, y2});
    }
    return s;
  }();
  return list;
}
