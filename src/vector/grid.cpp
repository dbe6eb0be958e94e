#include "vector/grid.h"

#include <cstdio>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kOrigin = 42;

int16_t wrap(int value) {
  return static_cast<int16_t>(value);
}

void compute_steps() {
  drawing.passox = wrap((maxx - 191) / drawing.gridx);
  drawing.passoy = wrap((maxy - 47) / drawing.gridx);
}

void label(int px, int py, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", value);
  bgi::outtextxy(px, py, text);
}

}  // namespace

int16_t x_pos(int16_t xpos) {
  if (drawing.gridx == 1) {
    return xpos;
  }
  compute_steps();
  return wrap(wrap(xpos * wrap(drawing.passox + drawing.approx)) + kOrigin);
}

int16_t y_pos(int16_t ypos) {
  if (drawing.gridx == 1) {
    return ypos;
  }
  compute_steps();
  return wrap(wrap(ypos * wrap(drawing.passoy + drawing.approx)) + kOrigin);
}

int16_t lung(int16_t oldlung) {
  if (drawing.gridx == 1) {
    return oldlung;
  }
  compute_steps();
  return wrap(oldlung * wrap(drawing.passox + drawing.approx));
}

int16_t X_POS(int16_t xpos) {
  if (drawing.gridx == 1) {
    return xpos;
  }
  compute_steps();
  return wrap(wrap(xpos - kOrigin) / wrap(drawing.passox + drawing.approx));
}

int16_t Y_POS(int16_t ypos) {
  if (drawing.gridx == 1) {
    return ypos;
  }
  compute_steps();
  return wrap(wrap(ypos - kOrigin) / wrap(drawing.passoy + drawing.approx));
}

void grids() {
  if (drawing.flag != 1) {
    bgi::cleardevice();
    return;
  }
  bgi::cleardevice();
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::setcolor(bgi::getmaxcolor() - 2);
  const int right = maxx - 21;
  const int bottom = maxy - 27;
  if (drawing.gridx == 1) {
    for (int c = kOrigin; c <= right; c += 32) {
      bgi::line(c, kOrigin, c, bottom);
      label(c, 30, c);
    }
    bgi::line(right, kOrigin, right, bottom);
    for (int r = kOrigin; r <= bottom; r += 24) {
      bgi::line(kOrigin, r, right, r);
      label(15, r, r);
    }
  } else {
    compute_steps();
    // A step of 0 would never leave the first line; ranges that give one are
    // refused where the range is set, this only keeps the display finite.
    for (int k = 0; kOrigin + 5 * k * drawing.passox <= right; ++k) {
      const int c = kOrigin + 5 * k * drawing.passox;
      bgi::line(c, kOrigin, c, bottom);
      label(c, k % 3 == 0 ? 30 : 1, k * drawing.passox);
      if (drawing.passox <= 0) {
        break;
      }
    }
    bgi::line(right, kOrigin, right, bottom);
    for (int k = 0; kOrigin + 5 * k * drawing.passoy <= bottom; ++k) {
      const int r = kOrigin + 5 * k * drawing.passoy;
      bgi::line(kOrigin, r, right, r);
      if (k % 2 == 0) {
        label(15, r, k * drawing.passoy);
      }
      if (drawing.passoy <= 0) {
        break;
      }
    }
  }
  bgi::line(kOrigin, bottom, right, bottom);
  if (drawing.gridx == 1) {
    std::strcpy(drawing.griglie, "DEFAULT");
  } else {
    char caption[16];
    std::snprintf(caption, sizeof caption, "%d*%d", drawing.gridx, drawing.gridx);
    std::strncpy(drawing.griglie, caption, sizeof drawing.griglie - 1);
    drawing.griglie[sizeof drawing.griglie - 1] = '\0';
  }
}

}  // namespace zorbel
