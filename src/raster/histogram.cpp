#include "raster/histogram.h"

#include <cstdio>

#include "platform/bgi/bgi.h"
#include "raster/point_ops.h"

namespace zorbel {

Histogram histogram;

void reset(Histogram& counts) {
  counts = Histogram{};
}

namespace {

constexpr int kBaseRow = 449;  // every bar starts here and grows upwards
constexpr int kFrameTop = 100;

void count_colours() {
  for (int c = 0; c <= 15; ++c) {
    histogram.col[c] = 0;
  }
  const int rows = work_row_bound();
  const int columns = work_column_bound();
  for (int y = kWorkTop; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const unsigned c = bgi::getpixel(x, y);
      if (c <= 15) {
        histogram.col[c] += 1;
      }
    }
  }
  for (int c = 0; c <= 15; ++c) {
    if (histogram.col[c] != 0) {
      histogram.col[c] = histogram.col[c] / 100.0;
    }
  }
}

void draw_bar(int colour, int b) {
  const int h = static_cast<int>(histogram.col[colour]);
  for (int j = 0; j < h; ++j) {
    if (kBaseRow - j == kFrameTop) {
      break;
    }
    for (int x = b + 1; x <= b + 4; ++x) {
      bgi::putpixel(x, kBaseRow - j, colour);
    }
  }
}

}  // namespace

void istogramma() {
  count_colours();
  bgi::setfillstyle(bgi::LTBKSLASH_FILL, 6);
  bgi::bar3d(100, kFrameTop, 300, 450, 0, 1);
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::VERT_DIR, 1);
  bgi::outtextxy(80, 275, "PIXEL NUMBER");
  bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 2);
  for (int c = 0; c <= 15; ++c) {
    const int b = 120 + 10 * c;
    char conv[10];
    std::snprintf(conv, sizeof conv, "%d", c);
    bgi::outtextxy(b, 470, conv);
    draw_bar(c, b);
  }
}

}  // namespace zorbel
