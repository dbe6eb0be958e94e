/*
 * Converts between grid units and screen pixels and draws the grid, all from the shared gridx and
 * approx. With gridx other than 1 the steps are computed again on each use, so a new range takes
 * effect at once. With gridx 1 the conversions return their argument and leave passox and passoy
 * as they were.
 */
#include "vector/grid.h"

#include <cstdio>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "zorblib/screen_size.h"

namespace zorbel {

int16_t gridx = 1;
int16_t approx = 0;
int16_t passox = 0;
int16_t passoy = 0;
int16_t flag = 1;
int16_t fast = 1;
char griglie[10] = "DEFAULT";

namespace {

constexpr int16_t kOrigin = 42;

int16_t wrap(int value) {
  return static_cast<int16_t>(value);
}

// gridx must not be 0. With maxx 639, maxy 479 and gridx 10 the steps are 448 / 10 = 44 and 432 /
// 10 = 43.
void compute_steps() {
  passox = wrap((maxx - 191) / gridx);
  passoy = wrap((maxy - 47) / gridx);
}

void label(int px, int py, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", value);
  bgi::outtextxy(px, py, text);
}

}  // namespace

// With a step of 44 and approx 0, grid X 3 gives 3 * 44 + 42 = 174.
int16_t x_pos(int16_t xpos) {
  if (gridx == 1) {
    return xpos;
  }
  compute_steps();
  return wrap(wrap(xpos * wrap(passox + approx)) + kOrigin);
}

int16_t y_pos(int16_t ypos) {
  if (gridx == 1) {
    return ypos;
  }
  compute_steps();
  return wrap(wrap(ypos * wrap(passoy + approx)) + kOrigin);
}

// A length is a difference between two positions, so kOrigin is not added.
int16_t lung(int16_t oldlung) {
  if (gridx == 1) {
    return oldlung;
  }
  compute_steps();
  return wrap(oldlung * wrap(passox + approx));
}

// The origin comes off before the division, so with a step of 44 the pixels 174 to 217 all give 3.
// passox + approx must not be 0.
int16_t X_POS(int16_t xpos) {
  if (gridx == 1) {
    return xpos;
  }
  compute_steps();
  return wrap(wrap(xpos - kOrigin) / wrap(passox + approx));
}

int16_t Y_POS(int16_t ypos) {
  if (gridx == 1) {
    return ypos;
  }
  compute_steps();
  return wrap(wrap(ypos - kOrigin) / wrap(passoy + approx));
}

void grids() {
  if (flag != 1) {
    bgi::cleardevice();
    return;
  }
  bgi::cleardevice();
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::setcolor(bgi::getmaxcolor() - 2);
  const int right = maxx - 21;
  const int bottom = maxy - 27;
  if (gridx == 1) {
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
    for (int k = 0; kOrigin + 5 * k * passox <= right; ++k) {
      const int c = kOrigin + 5 * k * passox;
      bgi::line(c, kOrigin, c, bottom);
      label(c, k % 3 == 0 ? 30 : 1, k * passox);
      if (passox <= 0) {
        break;
      }
    }
    // The steps seldom land on the right edge, so it gets a line of its own.
    bgi::line(right, kOrigin, right, bottom);
    for (int k = 0; kOrigin + 5 * k * passoy <= bottom; ++k) {
      const int r = kOrigin + 5 * k * passoy;
      bgi::line(kOrigin, r, right, r);
      if (k % 2 == 0) {
        label(15, r, k * passoy);
      }
      if (passoy <= 0) {
        break;
      }
    }
  }
  bgi::line(kOrigin, bottom, right, bottom);
  if (gridx == 1) {
    std::strcpy(griglie, "DEFAULT");
  } else {
    char caption[16];
    std::snprintf(caption, sizeof caption, "%d*%d", gridx, gridx);
    std::strncpy(griglie, caption, sizeof griglie - 1);
    // strncpy writes no terminator when it has to cut the caption.
    griglie[sizeof griglie - 1] = '\0';
  }
}

}  // namespace zorbel
