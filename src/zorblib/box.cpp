#include "zorblib/box.h"

#include "platform/bgi/bgi.h"

namespace zorbel {

void box(int16_t startx, int16_t starty, int16_t endx, int16_t endy, int16_t color) {
  bgi::setcolor(color);
  bgi::line(startx, starty, startx, endy);
  bgi::line(startx, starty, endx, starty);
  bgi::line(endx, starty, endx, endy);
  bgi::line(endx, endy, startx, endy);
}

void porta(int16_t x, int16_t y) {
  bgi::setviewport(0, 0, x, y, 0);
  bgi::clearviewport();
  box(0, 0, x, y, 4);
}

}  // namespace zorbel
