// The 3 x 3 filters: the coefficient layout, the tiles and their seams, the
// region written, the screen's edges and the median.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "raster/convolution.h"
#include "raster/kernels.h"
#include "raster/raster_commands.h"
#include "raster_fixture.h"
#include "shell/dispatcher.h"
#include "vector/drawing.h"
#include "vector/grid.h"

using namespace zorbel;

namespace raster_test {
namespace {

class Convolution : public RasterFixture {
 protected:
  void SetUp() override { begin(); }

  static int uniform7(int, int) { return 7; }
};

bool written(int x, int y) {
  return x >= 2 && y >= 21;
}

// Only the centre weighs, so every pixel the filter writes doubles whatever
// its neighbours are, seams and screen edges included.
TEST_F(Convolution, WritesColumns2To639AndRows21To479Only) {
  paint([](int, int) { return 1; });
  matrix_multiply(0, 0, 0, 0, 2, 0, 0, 0, 0, kWeightedSum);
  EXPECT_EQ(first_difference([](int x, int y) { return written(x, y) ? 2 : 1; }), "");
}

// A single lit pixel shows each coefficient at the place of the pixel whose
// neighbour it weighs: a1 weighs (x - 1, y + 1), so it lands up and right.
TEST_F(Convolution, CoefficientsWeighTheRowBelowFirstAndTheRowAboveLast) {
  paint([](int x, int y) { return x == 50 && y == 50 ? 1 : 0; });
  matrix_multiply(1, 2, 3, 4, 5, 6, 7, 8, 9, kWeightedSum);
  const struct {
    int x, y, value;
  } kExpected[] = {
      {51, 49, 1}, {50, 49, 2}, {49, 49, 3}, {51, 50, 4}, {50, 50, 5},
      {49, 50, 6}, {51, 51, 7}, {50, 51, 8}, {49, 51, 9},
  };
  for (const auto& e : kExpected) {
    EXPECT_EQ(at(e.x, e.y), static_cast<unsigned>(e.value)) << e.x << ", " << e.y;
  }
  EXPECT_EQ(count_colour(0, 0, 639, 479, 0), kWidth * kHeight - 9);
}

// Only the low 8 bits of a coefficient count, as a signed byte; the sum is
// written modulo 16.
TEST_F(Convolution, UsesTheLowByteOfACoefficientAndWritesTheSumModulo16) {
  paint([](int x, int y) { return x == 50 && y == 50 ? 1 : 0; });
  matrix_multiply(0, 0, 0, 257, 200, -1, 0, 0, 0, kWeightedSum);
  EXPECT_EQ(at(51, 50), 1u);   // 257 -> 1
  EXPECT_EQ(at(50, 50), 8u);   // 200 -> -56 -> 8
  EXPECT_EQ(at(49, 50), 15u);  // -1 -> 15
}

TEST_F(Convolution, LaplaceOnAUniformScreenLeavesSeamsAtTheTilesLastColumnAndRow) {
  paint(uniform7);
  filter_command(50);
  EXPECT_EQ(drawing.bitwork, 1);
  const struct {
    int x, y;
    unsigned value;
  } kExpected[] = {
      {2, 21, 0},  // the first tile reads the untouched column 1 and row 20
      {50, 50, 0},   {300, 300, 0}, {100, 50, 5},  // a tile's last column: 8 * 7 - 5 * 7
      {50, 119, 5},                                // its last row
      {100, 119, 3},                               // its corner: 8 * 7 - 3 * 7
      {101, 50, 6},  // the next tile reads the filtered column x = 100 as its left
      {50, 120, 6},  // and the filtered row y = 119 above
      {595, 50, 5},  {596, 50, 6},  {639, 50, 5},  // the neighbours right of the screen read as 0
      {50, 479, 5},                                // and those below it
      {639, 479, 3},
  };
  for (const auto& e : kExpected) {
    EXPECT_EQ(at(e.x, e.y), e.value) << e.x << ", " << e.y;
  }
  EXPECT_EQ(count_colour(0, 0, 639, 20, 7), kWidth * 21);
  EXPECT_EQ(count_colour(0, 0, 1, 479, 7), 2 * kHeight);
}

TEST_F(Convolution, KernelHighBandKeepsAUniformColourInsideTheTiles) {
  paint(uniform7);
  filter_command(40);
  EXPECT_EQ(at(50, 50), 7u);
  EXPECT_EQ(at(300, 300), 7u);
  EXPECT_EQ(at(100, 50), 12u);  // 9 * 7 - 5 * 7
  EXPECT_EQ(at(199, 300), 12u);
  EXPECT_EQ(at(101, 50), 8u);  // 9 * 7 - 3 * 12 - 5 * 7, modulo 16
}

TEST_F(Convolution, HorizontalEdgeMarksTheLastRowAndTheRowAboveARectangle) {
  paint([](int x, int y) { return x >= 30 && x <= 60 && y >= 40 && y <= 70 ? 15 : 0; });
  filter_command(48);
  EXPECT_EQ(first_difference([](int x, int y) {
              if (x < 30 || x > 60) {
                return 0;
              }
              return y == 70 ? 15 : y == 39 ? 1 : 0;
            }),
            "");
}

TEST_F(Convolution, MedianRemovesAnIsolatedPixelAndKeepsASquaresCentre) {
  paint([](int x, int y) {
    const bool lone = x == 30 && y == 40;
    const bool square = x >= 59 && x <= 61 && y >= 59 && y <= 61;
    return lone || square ? 15 : 0;
  });
  filter_command(42);
  EXPECT_EQ(drawing.bitwork, 1);
  EXPECT_EQ(first_difference([](int x, int y) {
              // Of the square only the centre and the middles of its sides
              // (six of nine neighbours white) stay.
              const int dx = x - 60;
              const int dy = y - 60;
              const bool cross =
                  (dx == 0 && dy >= -1 && dy <= 1) || (dy == 0 && dx >= -1 && dx <= 1);
              return cross ? 15 : 0;
            }),
            "");
}

// Each weighted-sum item's nine weights as its menu arm applies them, read
// off a single lit pixel: the pixel at (50 - dx, 50 - dy) shows the weight of
// its neighbour at offset (dx, dy), modulo 16. The matrix is written as it
// lies on the screen: the row above, the same row, the row below.
struct KernelMatrix {
  int16_t code;
  int weights[3][3];
};

void PrintTo(const KernelMatrix& kernel, std::ostream* out) {
  *out << "code " << kernel.code;
}

// clang-format off
const KernelMatrix kDocumentedMatrices[] = {
    {40, {{-1, -1, -1}, {-1,  9, -1}, {-1, -1, -1}}},  // Kernel high band
    {43, {{ 1,  0, -1}, { 1,  0, -1}, { 1,  0, -1}}},  // Outline of Prewitt
    {44, {{ 1,  0, -1}, { 2,  0, -2}, { 1,  0, -1}}},  // Outline of Sobel
    {45, {{ 3,  3, -5}, { 3,  0, -5}, { 3,  3, -5}}},  // Outline of Kirsh
    {46, {{ 1,  1, -1}, { 1, -2, -1}, { 1,  1, -1}}},  // Outline of Compasso
    {47, {{ 0,  0,  0}, {-1, -1,  0}, { 0,  0,  0}}},  // Vertical Edge
    {48, {{ 0,  0,  0}, { 0,  1,  0}, { 0, -1,  0}}},  // Horizontal Edge
    {49, {{ 0,  0,  0}, { 0,  1,  0}, {-1,  0,  0}}},  // Vert. e Horiz. edge
    {50, {{-1, -1, -1}, {-1,  8, -1}, {-1, -1, -1}}},  // Filter of Laplace N1
    {51, {{ 0, -1,  0}, {-1,  4, -1}, { 0, -1,  0}}},  // Filter of Laplace N2
    {52, {{ 1, -2,  1}, {-2,  4, -2}, { 1, -2,  1}}},  // Filter of Laplace N3
    {53, {{-1,  2, -1}, {-1,  2, -1}, {-1,  2, -1}}},  // Verticale Segmentation
    {54, {{-1, -1, -1}, { 2,  2,  2}, {-1, -1, -1}}},  // Horizontal segmentation
    {55, {{ 2, -1, -1}, {-1,  2, -1}, {-1, -1,  2}}},  // Seg. Left - Right
    {56, {{-1, -1,  2}, {-1,  2, -1}, { 2, -1, -1}}},  // Seg. Right - Left
};
// clang-format on

class EveryKernel : public RasterFixture, public ::testing::WithParamInterface<KernelMatrix> {
 protected:
  void SetUp() override { begin(); }
};

TEST_P(EveryKernel, WeighsTheNeighboursAsItsMatrixShows) {
  paint([](int x, int y) { return x == 50 && y == 50 ? 1 : 0; });
  must_run([] { dispatch(GetParam().code); });
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int weight = GetParam().weights[dy + 1][dx + 1];
      EXPECT_EQ(at(50 - dx, 50 - dy), static_cast<unsigned>((weight + 16) % 16))
          << "the weight of the neighbour at (" << dx << ", " << dy << ")";
    }
  }
  int lit = 0;
  for (const auto& row : GetParam().weights) {
    for (int weight : row) {
      lit += weight != 0;
    }
  }
  EXPECT_EQ(count_colour(0, 0, 639, 479, 0), kWidth * kHeight - lit);
}

INSTANTIATE_TEST_SUITE_P(Items, EveryKernel, ::testing::ValuesIn(kDocumentedMatrices),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// Every item on a black screen and on a uniform one: the kernel's sum decides
// a uniform area's colour inside a tile.
struct KernelCase {
  int16_t code;
  int uniform3;  // what a uniform colour 3 becomes inside a tile
};

const KernelCase kKernelCases[] = {
    {40, 3}, {42, 3}, {43, 0}, {44, 0}, {45, 0}, {46, 0}, {47, 10}, {48, 0},
    {49, 0}, {50, 0}, {51, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0},  {56, 0},
};

class EveryFilter : public RasterFixture, public ::testing::WithParamInterface<KernelCase> {
 protected:
  void SetUp() override { begin(); }
};

TEST_P(EveryFilter, KeepsABlackScreenBlack) {
  paint([](int, int) { return 0; });
  must_run([] { dispatch(GetParam().code); });
  EXPECT_EQ(count_colour(0, 0, 639, 479, 0), kWidth * kHeight);
  EXPECT_EQ(drawing.bitwork, 1);
}

TEST_P(EveryFilter, TurnsAUniformAreaIntoItsKernelsSumTimesTheColour) {
  paint([](int, int) { return 3; });
  must_run([] { dispatch(GetParam().code); });
  EXPECT_EQ(count_colour(2, 21, 99, 118, static_cast<unsigned>(GetParam().uniform3)), 98 * 98);
  EXPECT_EQ(count_colour(0, 0, 639, 20, 3), kWidth * 21);
  // The dispatcher blanked the status strip before the filter ran.
  EXPECT_EQ(count_colour(0, 0, 1, 458, 3), 2 * 459);
}

TEST_P(EveryFilter, IsRefusedWhileTheGridIsShown) {
  paint(many_levels);
  drawing.flag = 1;
  must_run([] { dispatch(GetParam().code); });
  EXPECT_EQ(message_seen(), 1);
  EXPECT_EQ(drawing.bitwork, 0);
  EXPECT_EQ(first_difference(many_levels), "");
}

INSTANTIATE_TEST_SUITE_P(Items, EveryFilter, ::testing::ValuesIn(kKernelCases),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

}  // namespace
}  // namespace raster_test
