// Checks that a screenshot holds a white circle of radius 20 centred on (X, Y)
// and nothing else white: check_circle SHOT.png X Y
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bgi/bgi.h"
#include "support/platform/png_read.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SHOT.png X Y\n", argv[0]);
    return 2;
  }
  const int cx = std::atoi(argv[2]);
  const int cy = std::atoi(argv[3]);
  support::IndexedPng png;
  std::string error;
  if (!support::read_indexed_png(argv[1], &png, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  int failures = 0;
  auto expect = [&](int x, int y, int colour) {
    if (png.at(x, y) != colour) {
      std::fprintf(stderr, "pixel (%d, %d) is %d, expected %d\n", x, y, png.at(x, y), colour);
      ++failures;
    }
  };
  expect(cx + 20, cy, bgi::WHITE);
  expect(cx - 20, cy, bgi::WHITE);
  expect(cx, cy + 20, bgi::WHITE);
  expect(cx, cy - 20, bgi::WHITE);
  expect(cx, cy, bgi::BLACK);
  expect(cx + 10, cy, bgi::BLACK);
  // Every white pixel lies on the ring (a little slack for the rasteriser).
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) {
      if (png.at(x, y) == 0) {
        continue;
      }
      const int dx = x - cx;
      const int dy = y - cy;
      const int d2 = dx * dx + dy * dy;
      if (png.at(x, y) != bgi::WHITE || d2 < 18 * 18 || d2 > 22 * 22) {
        std::fprintf(stderr, "stray pixel (%d, %d) colour %d\n", x, y, png.at(x, y));
        return 1;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
