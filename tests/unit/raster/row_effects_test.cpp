// The filters and point operations, which work on whole rows of the screen,
// against pixel-by-pixel versions written straight from their rules with
// getpixel and putpixel, on random pictures, kernels, limits and viewports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "raster/convolution.h"
#include "raster/kernels.h"
#include "raster/median.h"
#include "raster/point_ops.h"

using namespace zorbel;

namespace {

// --- the pixel-by-pixel versions -------------------------------------------------

// The tiles, their snapshot taken with getpixel as [column offset][row
// offset] and every result written with putpixel.
void pixelwise_matrix_multiply(const int16_t (&a)[9], int16_t op) {
  static int8_t video[110][110];
  std::memset(video, 0, sizeof video);
  int8_t k[4][4] = {};
  for (int i = 0; i < 9; ++i) {
    k[1 + i / 3][1 + i % 3] = static_cast<int8_t>(a[i] & 0xFF);
  }
  const int width = bgi::getmaxx() + 1, height = bgi::getmaxy() + 1;
  for (int y0 = 20; y0 < bgi::getmaxy() - 20; y0 += 99) {
    for (int x0 = 1; x0 < bgi::getmaxx() - 1; x0 += 99) {
      for (int u = 0; u < 100; ++u) {
        for (int w = 0; w < 100; ++w) {
          const int x = x0 + u, y = y0 + w;
          video[u][w] = (x < width && y < height) ? static_cast<int8_t>(bgi::getpixel(x, y)) : 0;
        }
      }
      for (int w = 1; w < 100; ++w) {
        for (int u = 1; u < 100; ++u) {
          int8_t m[4][4] = {};
          for (int dx = -1; dx <= 1; ++dx) {
            m[1][dx + 2] = video[u + dx][w + 1];
            m[2][dx + 2] = video[u + dx][w];
            m[3][dx + 2] = video[u + dx][w - 1];
          }
          int16_t value = 0;
          if (op == kWeightedSum) {
            for (int r = 1; r <= 3; ++r) {
              for (int c = 1; c <= 3; ++c) {
                value = static_cast<int16_t>(value + k[r][c] * m[r][c]);
              }
            }
          } else {
            value = mid(m[1][1], m[1][2], m[1][3], m[2][1], m[2][2], m[2][3], m[3][1], m[3][2],
                        m[3][3]);
          }
          if (x0 + u < width && y0 + w < height) {
            bgi::putpixel(x0 + u, y0 + w, value);
          }
        }
      }
    }
  }
}

template <typename Rule>
void pixelwise_area(int first_row, int first_col, int row_bound, int col_bound, Rule rule) {
  for (int x = first_col; x < col_bound; ++x) {
    for (int y = first_row; y < row_bound; ++y) {
      bgi::putpixel(x, y, rule(static_cast<int>(bgi::getpixel(x, y))));
    }
  }
}

// --- the comparison ----------------------------------------------------------------

std::vector<std::uint8_t> screen_copy() {
  return {bgi::screen_pixels(), bgi::screen_pixels() + bgi::kScreenWidth * bgi::kScreenHeight};
}

// A random picture from a seed: noise, stripes or blocks of levels.
void random_picture(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  bgi::setviewport(0, 0, bgi::kScreenWidth - 1, bgi::kScreenHeight - 1, 1);
  const int kind = pick(0, 2), a = pick(1, 40), b = pick(1, 40);
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      const int level = kind == 0   ? pick(0, 15)
                        : kind == 1 ? (x / a + y / b) % 16
                                    : ((x / a) * 7 + (y / b) * 3) % 16;
      bgi::putpixel(x, y, level);
    }
  }
}

// Mostly the whole screen, as the commands see it; sometimes a viewport
// that moves the origin and may clip.
void random_viewport(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  if (pick(0, 3) != 0) {
    bgi::setviewport(0, 0, bgi::kScreenWidth - 1, bgi::kScreenHeight - 1, 1);
    return;
  }
  const int left = pick(0, 300), top = pick(0, 200);
  bgi::setviewport(left, top, pick(left, bgi::kScreenWidth - 1), pick(top, bgi::kScreenHeight - 1),
                   pick(0, 1));
}

class RowEffects : public ::testing::Test {
 protected:
  void SetUp() override { bgi::reset_for_tests(); }
  void TearDown() override { bgi::reset_for_tests(); }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Runs `rows` and `pixels` on the same random picture and viewport and
  // expects the same screen.
  template <typename Rows, typename Pixels>
  void expect_same(const char* what, int round, Rows rows, Pixels pixels) {
    const unsigned picture = rng_(), viewport = rng_();
    random_picture(picture);
    random_viewport(viewport);
    rows();
    const std::vector<std::uint8_t> by_rows = screen_copy();
    random_picture(picture);
    random_viewport(viewport);
    pixels();
    EXPECT_TRUE(screen_copy() == by_rows) << what << ", round " << round;
  }

  std::mt19937 rng_{2024};
};

}  // namespace

TEST_F(RowEffects, FiltersMatchThePixelByPixelTiles) {
  std::vector<FilterKernel> kernels(std::begin(filter_kernels), std::end(filter_kernels));
  for (int k = 0; k < 8; ++k) {
    FilterKernel random{};
    for (int16_t& c : random.a) {
      c = static_cast<int16_t>(pick(-32768, 32767));
    }
    random.op = k < 6 ? kWeightedSum : static_cast<int16_t>(pick(2, 9));  // any other op: median
    kernels.push_back(random);
  }
  int round = 0;
  for (const FilterKernel& f : kernels) {
    expect_same(
        "filter", round++,
        [&] {
          matrix_multiply(f.a[0], f.a[1], f.a[2], f.a[3], f.a[4], f.a[5], f.a[6], f.a[7], f.a[8],
                          f.op);
        },
        [&] { pixelwise_matrix_multiply(f.a, f.op); });
  }
}

TEST_F(RowEffects, PointOperationsMatchThePixelByPixelRules) {
  const int rows = bgi::getmaxy() - 20, columns = bgi::getmaxx();
  for (int round = 0; round < 40; ++round) {
    const int16_t limit = static_cast<int16_t>(pick(-20, 15));
    const int16_t limit2 = static_cast<int16_t>(pick(limit, 15));
    const int16_t shift = static_cast<int16_t>(pick(-15, 15));
    const int16_t r1 = static_cast<int16_t>(pick(-50, 500)),
                  c1 = static_cast<int16_t>(pick(-50, 700));
    const int16_t r2 = static_cast<int16_t>(pick(-50, 500)),
                  c2 = static_cast<int16_t>(pick(-50, 700));
    const int16_t complement = static_cast<int16_t>(pick(0, 15));
    expect_same(
        "binarizza1", round, [&] { binarizza1(limit); },
        [&] { pixelwise_area(16, 0, rows, columns, [&](int c) { return c < limit ? 0 : 15; }); });
    expect_same(
        "binarizza2", round, [&] { binarizza2(limit, limit2); },
        [&] {
          pixelwise_area(16, 0, rows, columns,
                         [&](int c) { return (c > limit && c < limit2) ? 15 : 0; });
        });
    expect_same(
        "sliding", round, [&] { sliding(r1, c1, r2, c2, shift); },
        [&] {
          pixelwise_area(r1, c1, r2, c2, [&](int c) { return std::clamp(c + shift, 0, 15); });
        });
    expect_same(
        "complemento", round, [&] { complemento(complement); },
        [&] {
          pixelwise_area(16, 0, rows, columns, [&](int c) { return c < complement ? c : 15 - c; });
        });
  }
}
