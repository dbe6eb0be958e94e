#include "raster/convolution.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "platform/bgi/pixel_rows.h"
#include "raster/median.h"

namespace zorbel {

namespace {

constexpr int kTile = 100;     // pixels of a tile's side; neighbouring tiles share one
constexpr int kTileStep = 99;  // from one tile origin to the next
constexpr int kVideoSide = 110;
constexpr int kFirstTileX = 1;
constexpr int kFirstTileY = 20;

// The tile snapshot, kept as rows: video[w][u] is the pixel at row offset w
// and column offset u. Entries at offset 100 and beyond are never filled, so
// the tile's last row and column see 0 there.
int8_t video[kVideoSide][kVideoSide];
// Rows and columns 1..3: row 1 the row below the pixel, row 3 the row above.
int8_t k[4][4];

void take_snapshot(int x0, int y0, int width, int height) {
  // Beyond the screen's edge the picture reads as black.
  const int columns = std::clamp(width - x0, 0, kTile);
  for (int w = 0; w < kTile; ++w) {
    std::uint8_t* row = reinterpret_cast<std::uint8_t*>(video[w]);
    std::memset(row, 0, kTile);
    if (y0 + w < height) {
      bgi::read_pixel_row(x0, y0 + w, columns, row);
    }
  }
}

// The sums of one row of the tile, for the pixels u = 1..99: the nine
// products are added in 16-bit arithmetic, of which only the low four bits
// reach the screen, so the order of the additions changes nothing.
void weighted_row(const int8_t (&kernel)[4][4], int w, std::uint8_t (&out)[kTile]) {
  const int8_t* below = video[w + 1];
  const int8_t* same = video[w];
  const int8_t* above = video[w - 1];
  for (int u = 1; u < kTile; ++u) {
    int16_t sum = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      sum = static_cast<int16_t>(sum + kernel[1][dx + 2] * below[u + dx] +
                                 kernel[2][dx + 2] * same[u + dx] +
                                 kernel[3][dx + 2] * above[u + dx]);
    }
    out[u] = static_cast<std::uint8_t>(sum & 15);
  }
}

// The medians of one row of the tile, each of its nine neighbours passed in
// the order of a1 .. a9.
void median_row(int w, std::uint8_t (&out)[kTile]) {
  const int8_t* below = video[w + 1];
  const int8_t* same = video[w];
  const int8_t* above = video[w - 1];
  for (int u = 1; u < kTile; ++u) {
    out[u] =
        static_cast<std::uint8_t>(mid(below[u - 1], below[u], below[u + 1], same[u - 1], same[u],
                                      same[u + 1], above[u - 1], above[u], above[u + 1]) &
                                  15);
  }
}

void filter_tile(int x0, int y0, int16_t op, int width, int height) {
  take_snapshot(x0, y0, width, height);
  // A local copy: the byte table would otherwise be read again after every
  // store, since signed bytes may alias anything.
  int8_t kernel[4][4];
  std::memcpy(kernel, k, sizeof kernel);
  // Results for positions beyond the screen are dropped.
  const int columns = std::clamp(width - x0 - 1, 0, kTile - 1);
  for (int w = 1; w < kTile && y0 + w < height; ++w) {
    std::uint8_t out[kTile];
    if (op == kWeightedSum) {
      weighted_row(kernel, w, out);
    } else {
      median_row(w, out);
    }
    bgi::write_pixel_row(x0 + 1, y0 + w, columns, out + 1);
  }
}

}  // namespace

int16_t matrix_multiply(int16_t a1, int16_t a2, int16_t a3, int16_t a4, int16_t a5, int16_t a6,
                        int16_t a7, int16_t a8, int16_t a9, int16_t op) {
  std::memset(video, 0, sizeof video);
  if (op == kWeightedSum) {
    const int16_t coefficients[9] = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    for (int i = 0; i < 9; ++i) {
      k[1 + i / 3][1 + i % 3] = static_cast<int8_t>(coefficients[i] & 0xFF);
    }
  }
  const int width = bgi::getmaxx() + 1;
  const int height = bgi::getmaxy() + 1;
  for (int y0 = kFirstTileY; y0 < bgi::getmaxy() - 20; y0 += kTileStep) {
    for (int x0 = kFirstTileX; x0 < bgi::getmaxx() - 1; x0 += kTileStep) {
      filter_tile(x0, y0, op, width, height);
    }
  }
  return 0;
}

}  // namespace zorbel
