#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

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

void PrintTo(const ConversionCase& c, std::ostream* out) {
  *out << c.name << "(" << c.in << ") = " << c.out << " with range " << c.range << ", approx "
       << c.approximation;
}

class Conversions : public ::testing::TestWithParam<ConversionCase> {
 protected:
  void SetUp() override {
    saved_maxx = maxx;
    saved_maxy = maxy;
    maxx = 639;
    maxy = 479;
    drawing.gridx = GetParam().range;
    drawing.approx = GetParam().approximation;
  }
  void TearDown() override {
    drawing.gridx = 1;
    drawing.approx = 0;
    maxx = saved_maxx;
    maxy = saved_maxy;
  }

 private:
  int16_t saved_maxx = 0;
  int16_t saved_maxy = 0;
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

// The approximation is added to each step both ways and on both axes. Range
// 10: steps 44 (X) and 43 (Y); each screen value here gives another grid
// value without the approximation.
INSTANTIATE_TEST_SUITE_P(
    ApproximationBothWays, Conversions,
    ::testing::Values(ConversionCase{10, 5, x_pos, "x_pos", 9, 483},  // step 49
                      ConversionCase{10, 5, X_POS, "X_POS", 483, 9},
                      ConversionCase{10, 5, X_POS, "X_POS", 503, 9},  // 461 / 49
                      ConversionCase{10, 5, y_pos, "y_pos", 9, 474},  // step 48
                      ConversionCase{10, 5, Y_POS, "Y_POS", 474, 9},
                      ConversionCase{10, 5, Y_POS, "Y_POS", 520, 9},   // 478 / 48
                      ConversionCase{10, -4, x_pos, "x_pos", 5, 242},  // step 40
                      ConversionCase{10, -4, X_POS, "X_POS", 242, 5},
                      ConversionCase{10, -4, lung, "lung", 5, 200},
                      ConversionCase{10, -4, y_pos, "y_pos", 5, 237},  // step 39
                      ConversionCase{10, -4, Y_POS, "Y_POS", 237, 5},
                      ConversionCase{4, -12, x_pos, "x_pos", 4, 442},  // step 100
                      ConversionCase{4, -12, X_POS, "X_POS", 442, 4},
                      ConversionCase{4, -12, y_pos, "y_pos", 4, 426},  // step 96
                      ConversionCase{4, -12, Y_POS, "Y_POS", 426, 4}));

// Products wrap at 16 bits: 1000 * 44 = 44000 -> -21536, + 42 -> -21494.
INSTANTIATE_TEST_SUITE_P(SixteenBitArithmetic, Conversions,
                         ::testing::Values(ConversionCase{10, 0, x_pos, "x_pos", 1000, -21494},
                                           ConversionCase{10, 0, lung, "lung", 1000, -21536},
                                           ConversionCase{10, 0, y_pos, "y_pos", 800, -31094},
                                           ConversionCase{10, 0, X_POS, "X_POS", -32768, 743}));

}  // namespace
