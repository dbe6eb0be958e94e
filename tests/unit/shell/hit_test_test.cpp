#include <gtest/gtest.h>

#include <cstdint>

#include "shell/menus.h"

using namespace zorbel;

namespace {

struct Hit {
  int16_t (*test)(int16_t, int16_t);
  const char* name;
  int16_t fx;
  int16_t fy;
  int16_t expected;
};

class HitTests : public ::testing::TestWithParam<Hit> {
 protected:
  void SetUp() override { command_loop.velox = 1; }
  void TearDown() override { command_loop.velox = 0; }
};

TEST_P(HitTests, StrictBounds) {
  const Hit& hit = GetParam();
  EXPECT_EQ(hit.test(hit.fx, hit.fy), hit.expected)
      << hit.name << "(" << hit.fx << ", " << hit.fy << ")";
}

INSTANTIATE_TEST_SUITE_P(
    MenuBar, HitTests,
    ::testing::Values(Hit{rango5, "rango5", 149, 8, 1}, Hit{rango5, "rango5", 150, 8, 90},
                      Hit{rango5, "rango5", 151, 8, 2}, Hit{rango5, "rango5", 1, 1, 1},
                      Hit{rango5, "rango5", 0, 8, 90}, Hit{rango5, "rango5", 100, 0, 90},
                      Hit{rango5, "rango5", 100, 14, 1}, Hit{rango5, "rango5", 100, 15, 90},
                      Hit{rango5, "rango5", 250, 8, 90}, Hit{rango5, "rango5", 251, 8, 3},
                      Hit{rango5, "rango5", 349, 8, 3}, Hit{rango5, "rango5", 351, 8, 4},
                      Hit{rango5, "rango5", 449, 8, 4}, Hit{rango5, "rango5", 451, 8, 5},
                      Hit{rango5, "rango5", 549, 8, 5}, Hit{rango5, "rango5", 550, 8, 90},
                      Hit{rango5, "rango5", 630, 8, 90}));

INSTANTIATE_TEST_SUITE_P(
    FastMenu, HitTests,
    ::testing::Values(Hit{rango5, "rango5", 621, 43, 91}, Hit{rango5, "rango5", 631, 61, 91},
                      Hit{rango5, "rango5", 620, 50, 90}, Hit{rango5, "rango5", 632, 50, 90},
                      Hit{rango5, "rango5", 625, 42, 90}, Hit{rango5, "rango5", 625, 62, 90},
                      Hit{rango5, "rango5", 625, 63, 90}, Hit{rango5, "rango5", 625, 65, 92},
                      Hit{rango5, "rango5", 625, 83, 92}, Hit{rango5, "rango5", 625, 87, 93},
                      Hit{rango5, "rango5", 625, 109, 94}, Hit{rango5, "rango5", 625, 131, 95},
                      Hit{rango5, "rango5", 625, 153, 96}, Hit{rango5, "rango5", 625, 175, 97},
                      Hit{rango5, "rango5", 625, 197, 98}, Hit{rango5, "rango5", 625, 215, 98},
                      Hit{rango5, "rango5", 625, 216, 90}, Hit{rango5, "rango5", 625, 220, 90},
                      Hit{rango5, "rango5", 625, 221, 99}, Hit{rango5, "rango5", 625, 379, 99},
                      Hit{rango5, "rango5", 625, 380, 90}));

// Item k: 30 + 15k < y < 45 + 15k.
INSTANTIATE_TEST_SUITE_P(
    Items, HitTests,
    ::testing::Values(Hit{rango1, "rango1", 61, 31, 12}, Hit{rango1, "rango1", 60, 31, 90},
                      Hit{rango1, "rango1", 149, 44, 12}, Hit{rango1, "rango1", 150, 40, 90},
                      Hit{rango1, "rango1", 100, 30, 90}, Hit{rango1, "rango1", 100, 45, 90},
                      Hit{rango1, "rango1", 100, 46, 14}, Hit{rango1, "rango1", 100, 61, 13},
                      Hit{rango1, "rango1", 100, 76, 15}, Hit{rango1, "rango1", 100, 91, 19},
                      Hit{rango1, "rango1", 100, 106, 23}, Hit{rango1, "rango1", 100, 121, 30},
                      Hit{rango1, "rango1", 100, 136, 21}, Hit{rango1, "rango1", 100, 151, 90},
                      Hit{rango2, "rango2", 161, 31, 1}, Hit{rango2, "rango2", 160, 31, 90},
                      Hit{rango2, "rango2", 249, 50, 3}, Hit{rango2, "rango2", 250, 50, 90},
                      Hit{rango2, "rango2", 200, 65, 4}, Hit{rango2, "rango2", 200, 80, 5},
                      Hit{rango2, "rango2", 200, 95, 6}, Hit{rango2, "rango2", 200, 110, 7},
                      Hit{rango2, "rango2", 200, 125, 8}, Hit{rango2, "rango2", 200, 140, 10},
                      Hit{rango2, "rango2", 200, 155, 26}, Hit{rango2, "rango2", 200, 170, 59},
                      Hit{rango2, "rango2", 200, 185, 90}, Hit{rango3, "rango3", 261, 31, 11},
                      Hit{rango3, "rango3", 260, 31, 90}, Hit{rango3, "rango3", 300, 50, 22},
                      Hit{rango3, "rango3", 300, 65, 90}, Hit{rango3, "rango3", 300, 80, 24},
                      Hit{rango3, "rango3", 300, 95, 57}, Hit{rango3, "rango3", 300, 110, 28},
                      Hit{rango3, "rango3", 300, 125, 90}, Hit{rango3, "rango3", 300, 140, 18},
                      Hit{rango3, "rango3", 300, 155, 20}, Hit{rango3, "rango3", 300, 170, 31},
                      Hit{rango3, "rango3", 300, 185, 32}, Hit{rango3, "rango3", 300, 200, 58},
                      Hit{rango3, "rango3", 300, 215, 60}, Hit{rango3, "rango3", 349, 230, 62},
                      Hit{rango3, "rango3", 350, 230, 90}, Hit{rango3, "rango3", 300, 245, 90},
                      Hit{rango4, "rango4", 361, 31, 2}, Hit{rango4, "rango4", 360, 31, 90},
                      Hit{rango4, "rango4", 449, 50, 9}, Hit{rango4, "rango4", 450, 50, 90},
                      Hit{rango4, "rango4", 400, 65, 16}, Hit{rango4, "rango4", 400, 80, 25},
                      Hit{rango4, "rango4", 400, 95, 90}, Hit{rango6, "rango6", 441, 31, 29},
                      Hit{rango6, "rango6", 440, 31, 90}, Hit{rango6, "rango6", 599, 40, 29},
                      Hit{rango6, "rango6", 600, 40, 90}, Hit{rango6, "rango6", 500, 46, 33},
                      Hit{rango6, "rango6", 500, 95, 36}, Hit{rango6, "rango6", 500, 170, 41},
                      Hit{rango6, "rango6", 500, 196, 43}, Hit{rango6, "rango6", 500, 195, 90},
                      Hit{rango6, "rango6", 500, 301, 50}, Hit{rango6, "rango6", 500, 394, 56},
                      Hit{rango6, "rango6", 500, 405, 90}, Hit{rango6, "rango6", 500, 390, 90}));

TEST(HitTestsWithoutFastMenu, TheRightEdgeAnswersNothing) {
  command_loop.velox = 0;
  for (int16_t fy = 0; fy < 480; ++fy) {
    for (int16_t fx = 600; fx < 640; ++fx) {
      ASSERT_EQ(rango5(fx, fy), 90) << fx << "," << fy;
    }
  }
}

TEST(FastMenuCodes, ButtonsStandForPrimitivesAndTheColourPick) {
  const int16_t expected[] = {26, 5, 10, 6, 1, 7, 8, 59, 61};
  for (int16_t number = 91; number <= 99; ++number) {
    EXPECT_EQ(fast_menu_code(number), expected[number - 91]) << number;
  }
}

}  // namespace
