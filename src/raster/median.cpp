#include "raster/median.h"

#include <utility>

namespace zorbel {

int16_t mid(int16_t a1, int16_t a2, int16_t a3, int16_t a4, int16_t a5, int16_t a6, int16_t a7,
            int16_t a8, int16_t a9) {
  int16_t tra[9] = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
  for (int i = 0; i <= 8; ++i) {
    for (int j = 8; j > i; --j) {
      if (tra[i] > tra[j]) {
        std::swap(tra[i], tra[j]);
      }
    }
  }
  return tra[4];
}

}  // namespace zorbel
