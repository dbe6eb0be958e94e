#include "zorblib/backing_store.h"

#include <cstdlib>

#include "platform/bgi/bgi.h"
#include "zorblib/screen_size.h"

namespace zorbel {

void* ptr[kBands] = {};
void* ptr1[kBands] = {};
int16_t ystart = 0;
int16_t yend = 0;
int16_t yincr = 0;
int16_t block = 0;

uint32_t band_buffer_size() {
  ystart = 0;
  yincr = static_cast<int16_t>((maxy + 1) / 4);
  yend = yincr;
  return bgi::imagesize(0, ystart, bgi::getmaxx(), yend);
}

bool allocate_backing_stores() {
  const uint32_t size = band_buffer_size();
  for (block = 0; block < kBands; ++block) {
    ptr[block] = std::malloc(size);
    if (ptr[block] == nullptr) {
      return false;
    }
    ptr1[block] = std::malloc(size);
    if (ptr1[block] == nullptr) {
      return false;
    }
  }
  return true;
}

void release_backing_stores() {
  for (int k = 0; k < kBands; ++k) {
    std::free(ptr[k]);
    std::free(ptr1[k]);
    ptr[k] = nullptr;
    ptr1[k] = nullptr;
  }
}

// The last band reaches below the screen; the library clips it to the screen's
// own rows, so nothing outside the screen is read or written.
void salva_schermo(void* const* buf) {
  ystart = 0;
  yincr = static_cast<int16_t>((maxy + 1) / 4);
  yend = yincr;
  for (block = 0; block < kBands; ++block) {
    bgi::getimage(0, ystart, bgi::getmaxx(), yend, buf[block]);
    ystart = static_cast<int16_t>(yend + 1);
    yend = static_cast<int16_t>(yend + yincr + 1);
  }
}

void restore_schermo(void* const* buf) {
  ystart = 0;
  yincr = static_cast<int16_t>((maxy + 1) / 4);
  yend = yincr;
  for (block = 0; block < kBands; ++block) {
    bgi::putimage(0, ystart, buf[block], bgi::COPY_PUT);
    ystart = static_cast<int16_t>(yend + 1);
    yend = static_cast<int16_t>(yend + yincr + 1);
  }
}

}  // namespace zorbel
