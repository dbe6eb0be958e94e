#include <gtest/gtest.h>

#include <cstdint>

#include "shell/startup.h"
#include "vector/grid.h"

using namespace zorbel;

namespace {

struct ConversionCase {
  int16_t range;
  int16_t approximation;
  int16_t (*convert)(int16_t);
  const char* name;
  int16_t in;
  int16_t out;
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {
 protected:
  void SetUp() override {
    maxx = 639;
    maxy = 479;
    drawing.gridx = GetParam().range;
    drawing.approx = GetParam().approximation;
  }
  void TearDown() override {
    drawing.gridx = 1;
    drawing.approx = 0;
  }
};

TEST_P(Conversions, GivesTheGridValue) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(c.convert(c.in), c.out)
      << c.name << "(" << c.in << ") with range " << c.range << ", approx " << c.approximation;
}

INSTANTIATE_TEST_SUITE_P(DefaultGridIsTheIdentity, Conversions,
                         ::testing::Values(ConversionCase{1, 0, x_pos, "x_pos", 123, 123},
                                           ConversionCase{1, 0, lung, "lung", 50, 50},
                                           ConversionCase{1, 0, X_POS, "X_POS", 600, 600},
                                           ConversionCase{1, 7, x_pos, "x_pos", 123, 123},
                                           ConversionCase{1, 7, y_pos, "y_pos", -5, -5},
                                           ConversionCase{1, 7, Y_POS, "Y_POS", 479, 479}));

INSTANTIATE_TEST_SUITE_P(
    RangeTen, Conversions,
    ::testing::Values(ConversionCase{10, 0, x_pos, "x_pos", 5, 262},
                      ConversionCase{10, 0, y_pos, "y_pos", 5, 257},
                      ConversionCase{10, 0, lung, "lung", 3, 132},
                      ConversionCase{10, 0, X_POS, "X_POS", 262, 5},
                      ConversionCase{10, 0, X_POS, "X_POS", 305, 5},  // truncation
                      ConversionCase{10, 0, X_POS, "X_POS", 30, 0},   // -12 / 44 toward zero
                      ConversionCase{10, 0, X_POS, "X_POS", -2, -1},  // -44 / 44
                      ConversionCase{10, 0, Y_POS, "Y_POS", 257, 5},
                      ConversionCase{10, 2, x_pos, "x_pos", 5, 272},
                      ConversionCase{10, 2, lung, "lung", 3, 138},
                      ConversionCase{10, 2, X_POS, "X_POS", 272, 5}));

// Products wrap at 16 bits: 1000 * 44 = 44000 -> -21536, + 42 -> -21494.
INSTANTIATE_TEST_SUITE_P(SixteenBitArithmetic, Conversions,
                         ::testing::Values(ConversionCase{10, 0, x_pos, "x_pos", 1000, -21494},
                                           ConversionCase{10, 0, lung, "lung", 1000, -21536},
                                           ConversionCase{10, 0, y_pos, "y_pos", 800, -31094},
                                           ConversionCase{10, 0, X_POS, "X_POS", -32768, 743}));

}  // namespace
