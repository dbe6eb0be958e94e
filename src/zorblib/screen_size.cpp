#include "zorblib/screen_size.h"

#include "platform/bgi/bgi.h"

namespace zorbel {

int16_t maxx = 0;
int16_t maxy = 0;
int16_t midx = 0;
int16_t midy = 0;

void read_screen_size() {
  maxx = static_cast<int16_t>(bgi::getmaxx());
  maxy = static_cast<int16_t>(bgi::getmaxy());
  midx = static_cast<int16_t>(bgi::getmaxx() / 2);
  midy = static_cast<int16_t>(bgi::getmaxy() / 2);
}

}  // namespace zorbel
