// A fresh screen for every test, and ways to look at it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"

struct Box {
  int left, top, right, bottom;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { bgi::reset_for_tests(); }
  void TearDown() override { bgi::reset_for_tests(); }

  static std::uint8_t at(int x, int y) {
    return bgi::screen_pixels()[static_cast<std::size_t>(y) * bgi::kScreenWidth +
                                static_cast<std::size_t>(x)];
  }

  // The whole screen's colour numbers, to compare two drawings.
  static std::vector<std::uint8_t> whole_screen() {
    return {bgi::screen_pixels(), bgi::screen_pixels() + bgi::kScreenWidth * bgi::kScreenHeight};
  }

  static int count(int colour) {
    int n = 0;
    for (int i = 0; i < bgi::kScreenWidth * bgi::kScreenHeight; ++i) {
      n += bgi::screen_pixels()[i] == colour;
    }
    return n;
  }

  // The smallest box holding every pixel that is not 0; {-1,...} when none.
  static Box ink_box() {
    Box b{INT_MAX, INT_MAX, -1, -1};
    for (int y = 0; y < bgi::kScreenHeight; ++y) {
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        if (at(x, y) != 0) {
          b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
               std::max(b.bottom, y)};
        }
      }
    }
    if (b.right < 0) {
      return {-1, -1, -1, -1};
    }
    return b;
  }
};
