#include "raster/convolution.h"

#include <cstring>

#include "platform/bgi/bgi.h"
#include "raster/median.h"

namespace zorbel {

namespace {

constexpr int kTile = 100;     // pixels of a tile's side; neighbouring tiles share one
constexpr int kTileStep = 99;  // from one tile origin to the next
constexpr int kVideoSide = 110;
constexpr int kFirstTileX = 1;
constexpr int kFirstTileY = 20;

// The tile snapshot, [column offset][row offset]. Entries at offset 100 and
// beyond are never filled, so the tile's last row and column see 0 there.
int8_t video[kVideoSide][kVideoSide];
// Rows and columns 1..3: row 1 the row below the pixel, row 3 the row above.
int8_t k[4][4];

void take_snapshot(int x0, int y0, int width, int height) {
  for (int u = 0; u < kTile; ++u) {
    for (int w = 0; w < kTile; ++w) {
      const int x = x0 + u;
      const int y = y0 + w;
      // Beyond the screen's edge the picture reads as black.
      video[u][w] =
          (x < width && y < height) ? static_cast<int8_t>(bgi::getpixel(x, y)) : int8_t{0};
    }
  }
}

// The nine neighbours of the tile's pixel (u, w), laid out as `k`.
void gather_neighbours(int u, int w, int8_t (&m)[4][4]) {
  for (int dx = -1; dx <= 1; ++dx) {
    m[1][dx + 2] = video[u + dx][w + 1];
    m[2][dx + 2] = video[u + dx][w];
    m[3][dx + 2] = video[u + dx][w - 1];
  }
}

int16_t weighted_sum(const int8_t (&kernel)[4][4], const int8_t (&m)[4][4]) {
  int16_t sum = 0;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      sum = static_cast<int16_t>(sum + kernel[r][c] * m[r][c]);
    }
  }
  return sum;
}

int16_t median_of_neighbours(const int8_t (&m)[4][4]) {
  return mid(m[1][1], m[1][2], m[1][3], m[2][1], m[2][2], m[2][3], m[3][1], m[3][2], m[3][3]);
}

void filter_tile(int x0, int y0, int16_t op, int width, int height) {
  take_snapshot(x0, y0, width, height);
  // Local copies: the byte tables would otherwise be read again after every
  // store, since signed bytes may alias anything, and after every putpixel.
  int8_t kernel[4][4];
  std::memcpy(kernel, k, sizeof kernel);
  for (int w = 1; w < kTile; ++w) {
    const int y = y0 + w;
    for (int u = 1; u < kTile; ++u) {
      const int x = x0 + u;
      int8_t mat[4][4];
      gather_neighbours(u, w, mat);
      const int16_t value =
          op == kWeightedSum ? weighted_sum(kernel, mat) : median_of_neighbours(mat);
      if (x < width && y < height) {
        bgi::putpixel(x, y, value);
      }
    }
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
