/*
 * Checks that mid returns the median of nine numbers, running a table of sorted, reversed,
 * repeated and negative inputs.
 */
#include <gtest/gtest.h>

#include "raster/median.h"

using namespace zorbel;

namespace {

struct MidCase {
  int16_t v[9];
  int16_t median;
};

// Sorted, the last row begins -5, -3, -1, 0, 1, so its fifth smallest is 1.
const MidCase kMidCases[] = {
    {{0, 0, 0, 0, 15, 0, 0, 0, 0}, 0},    {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5},
    {{9, 8, 7, 6, 5, 4, 3, 2, 1}, 5},     {{3, 9, 1, 7, 5, 2, 8, 4, 6}, 5},
    {{7, 7, 7, 7, 7, 0, 0, 0, 0}, 7},     {{0, 0, 0, 0, 7, 7, 7, 7, 7}, 7},
    {{15, 15, 15, 15, 0, 0, 0, 0, 0}, 0}, {{-5, 100, -3, 2, 0, -1, 50, 1, 3}, 1},
};

TEST(Mid, GivesTheFifthSmallestOfNine) {
  for (const MidCase& c : kMidCases) {
    EXPECT_EQ(mid(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.v[7], c.v[8]), c.median)
        << c.v[0] << " " << c.v[1] << " " << c.v[2] << " ...";
  }
}

}  // namespace
