// A filter run through the menus of the real program on a loaded drawing of
// filled bars and pie slices, the grid hidden.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::differing_pixels;
using test_support::read_reference;
using test_support::read_shot;
using test_support::run_zorbel;

// One ZBL block: kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv, text.
std::string block(char kind, int x1, int x2, int y1, int y2, int pangolo, int fangolo, int raggio) {
  std::string out(1, kind);
  out += "\r\n";
  for (int v : {x1, x2, y1, y2, pangolo, fangolo, raggio, 0}) {
    out += std::to_string(v) + "\r\n";
  }
  return out + "*\r\n";
}

// Bars of every colour (solid and hatched) across the tile seams, and three
// pie slices.
std::string many_coloured_drawing() {
  std::string zbl;
  for (int k = 0; k < 8; ++k) {
    // 'h': corners, depth, pattern, colour
    zbl += block('h', 20 + 75 * k, 80 + 75 * k, 60, 200, 10, 1, k + 1);
  }
  for (int k = 0; k < 6; ++k) {
    zbl += block('h', 30 + 95 * k, 110 + 95 * k, 230, 330, 5, 2 + k, 9 + k);
  }
  // 'g': centre, pattern, colour, start and end angle, radius
  zbl += block('g', 150, 1, 400, 12, 0, 120, 50);
  zbl += block('g', 350, 7, 400, 10, 45, 300, 45);
  zbl += block('g', 520, 1, 395, 5, 0, 360, 55);
  return zbl;
}

const std::string kGridOff = edit(10);
const std::string kLoadFirstFile = project(1) + "wait 100\nclick 319 50\nwait 300\n";
const std::string kOutlineOfSobel = bitmap_op(12) + "wait 300\n";

// The filter as the program must work it: tiles of 100 x 100 from (1, 20)
// every 99 pixels, each read after the tiles before it were written, the
// entries beyond the tile and the screen read as 0, the sum modulo 16.
std::vector<uint8_t> sobel_model(const support::IndexedPng& before) {
  constexpr int kW = 640;
  constexpr int kH = 480;
  const int a[9] = {1, 0, -1, 2, 0, -2, 1, 0, -1};  // row below, same row, row above
  std::vector<uint8_t> screen = before.pixels;
  for (int y = 459; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      screen[static_cast<size_t>(y) * kW + x] = 0;  // blanked before every command
    }
  }
  static int8_t tile[110][110];
  for (int y0 = 20; y0 < kH - 1 - 20; y0 += 99) {
    for (int x0 = 1; x0 < kW - 1 - 1; x0 += 99) {
      for (int u = 0; u < 110; ++u) {
        for (int w = 0; w < 110; ++w) {
          const int x = x0 + u;
          const int y = y0 + w;
          tile[u][w] = u < 100 && w < 100 && x < kW && y < kH
                           ? static_cast<int8_t>(screen[static_cast<size_t>(y) * kW + x])
                           : 0;
        }
      }
      for (int w = 1; w < 100; ++w) {
        for (int u = 1; u < 100; ++u) {
          const int x = x0 + u;
          const int y = y0 + w;
          int sum = 0;
          int i = 0;
          for (int dy : {1, 0, -1}) {
            for (int dx : {-1, 0, 1}) {
              sum += a[i++] * tile[u + dx][w + dy];
            }
          }
          if (x < kW && y < kH) {
            screen[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(sum & 15);
          }
        }
      }
    }
  }
  return screen;
}

TEST(RasterFilter, OutlineOfSobelThroughTheMenusOnALoadedDrawing) {
  test_support::RunOptions options;
  options.files = {{"colours.zbl", many_coloured_drawing()}, {"colours.grd", "1\r\n0\r\n"}};
  const auto run = run_zorbel(ZORBEL_BINARY,
                              kStart + kGridOff + kLoadFirstFile + "shot before.png\n" +
                                  kOutlineOfSobel + "shot after.png\n" + kQuitWithObjects,
                              options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto before = read_shot(run, "before.png");
  const auto after = read_shot(run, "after.png");
  ASSERT_EQ(before.pixels.size(), 640u * 480u);
  ASSERT_EQ(after.pixels.size(), 640u * 480u);

  std::set<int> colours(before.pixels.begin(), before.pixels.end());
  EXPECT_GE(colours.size(), 14u) << "the drawing should show most of the sixteen colours";
  EXPECT_EQ(before.at(50, 130), 1);  // inside the first bar

  EXPECT_EQ(differing_pixels(after, read_reference("raster_sobel_on_drawing.png")), 0);

  // Above the status bar, which the next pass draws again, the screen is the
  // model's result exactly, menu bar and the unwritten rows and columns included.
  const std::vector<uint8_t> model = sobel_model(before);
  int wrong = 0;
  std::string first;
  for (int y = 0; y < 459; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (after.at(x, y) != model[static_cast<size_t>(y) * 640 + x]) {
        if (wrong++ == 0) {
          first = std::string("(")
                      .append(std::to_string(x))
                      .append(", ")
                      .append(std::to_string(y))
                      .append(")");
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first at " << first;
}

}  // namespace
