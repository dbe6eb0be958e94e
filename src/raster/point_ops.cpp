#include "raster/point_ops.h"

#include "platform/bgi/bgi.h"

namespace zorbel {

int work_row_bound() {
  return bgi::getmaxy() - 20;
}

int work_column_bound() {
  return bgi::getmaxx();
}

int16_t binarizza1(int16_t limit) {
  if (limit > 15) {
    return -1;
  }
  const int rows = work_row_bound();
  const int columns = work_column_bound();
  for (int y = kWorkTop; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int c = static_cast<int>(bgi::getpixel(x, y));
      bgi::putpixel(x, y, c < limit ? 0 : 15);
    }
  }
  return 0;
}

int16_t binarizza2(int16_t limit, int16_t limit2) {
  if (limit > limit2 || limit > 15 || limit2 > 15) {
    return -1;
  }
  const int rows = work_row_bound();
  const int columns = work_column_bound();
  for (int y = kWorkTop; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int c = static_cast<int>(bgi::getpixel(x, y));
      bgi::putpixel(x, y, (c > limit && c < limit2) ? 15 : 0);
    }
  }
  return 0;
}

int16_t sliding(int16_t first_row, int16_t first_col, int16_t row_bound, int16_t col_bound,
                int16_t shift) {
  if (shift > 15 || shift < -15) {
    return -1;
  }
  for (int x = first_col; x < col_bound; ++x) {
    for (int y = first_row; y < row_bound; ++y) {
      int c = static_cast<int>(bgi::getpixel(x, y)) + shift;
      if (c > 15) {
        c = 15;
      } else if (c < 0) {
        c = 0;
      }
      bgi::putpixel(x, y, c);
    }
  }
  return 0;
}

int16_t complemento(int16_t limit) {
  if (limit > 15 || limit < 0) {
    return -1;
  }
  const int rows = work_row_bound();
  const int columns = work_column_bound();
  for (int x = 0; x < columns; ++x) {
    for (int y = kWorkTop; y < rows; ++y) {
      const int c = static_cast<int>(bgi::getpixel(x, y));
      bgi::putpixel(x, y, c < limit ? c : 15 - c);
    }
  }
  return 0;
}

}  // namespace zorbel
