#include "vector/grid.h"

#include <cstdio>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "platform/bgi/settings_saver.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kOrigin = 42;

int16_t wrap(int value) {
  return static_cast<int16_t>(value);
}

int16_t step_x(const Drawing& d) {
  return wrap((maxx - 191) / d.gridx);
}

int16_t step_y(const Drawing& d) {
  return wrap((maxy - 47) / d.gridx);
}

void label(int px, int py, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", value);
  bgi::outtextxy(px, py, text);
}

}  // namespace

int16_t x_pos(const Drawing& d, int16_t xpos) {
  if (d.gridx == 1) {
    return xpos;
  }
  return wrap(wrap(xpos * wrap(step_x(d) + d.approx)) + kOrigin);
}

int16_t y_pos(const Drawing& d, int16_t ypos) {
  if (d.gridx == 1) {
    return ypos;
  }
  return wrap(wrap(ypos * wrap(step_y(d) + d.approx)) + kOrigin);
}

int16_t lung(const Drawing& d, int16_t oldlung) {
  if (d.gridx == 1) {
    return oldlung;
  }
  return wrap(oldlung * wrap(step_x(d) + d.approx));
}

int16_t X_POS(const Drawing& d, int16_t xpos) {
  if (d.gridx == 1) {
    return xpos;
  }
  return wrap(wrap(xpos - kOrigin) / wrap(step_x(d) + d.approx));
}

int16_t Y_POS(const Drawing& d, int16_t ypos) {
  if (d.gridx == 1) {
    return ypos;
  }
  return wrap(wrap(ypos - kOrigin) / wrap(step_y(d) + d.approx));
}

int16_t x_pos(int16_t xpos) {
  return x_pos(drawing, xpos);
}

int16_t y_pos(int16_t ypos) {
  return y_pos(drawing, ypos);
}

int16_t lung(int16_t oldlung) {
  return lung(drawing, oldlung);
}

int16_t X_POS(int16_t xpos) {
  return X_POS(drawing, xpos);
}

int16_t Y_POS(int16_t ypos) {
  return Y_POS(drawing, ypos);
}

void grids() {
  grids(drawing);
}

void grids(Drawing& d) {
  if (d.flag != 1) {
    bgi::cleardevice();
    return;
  }
  bgi::cleardevice();
  // The labels are in the 8 x 8 font, whatever text the last replay left
  // selected; the style is put back for what is drawn after the grid.
  const bgi::SettingsSaver kept_style(bgi::kTextStyle);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::setcolor(bgi::getmaxcolor() - 2);
  const int right = maxx - 21;
  const int bottom = maxy - 27;
  if (d.gridx == 1) {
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
    d.passox = step_x(d);
    d.passoy = step_y(d);
    // A step of 0 would never leave the first line; ranges that give one are
    // refused where the range is set, this only keeps the display finite.
    for (int k = 0; kOrigin + 5 * k * d.passox <= right; ++k) {
      const int c = kOrigin + 5 * k * d.passox;
      bgi::line(c, kOrigin, c, bottom);
      label(c, k % 3 == 0 ? 30 : 1, k * d.passox);
      if (d.passox <= 0) {
        break;
      }
    }
    bgi::line(right, kOrigin, right, bottom);
    for (int k = 0; kOrigin + 5 * k * d.passoy <= bottom; ++k) {
      const int r = kOrigin + 5 * k * d.passoy;
      bgi::line(kOrigin, r, right, r);
      if (k % 2 == 0) {
        label(15, r, k * d.passoy);
      }
      if (d.passoy <= 0) {
        break;
      }
    }
  }
  bgi::line(kOrigin, bottom, right, bottom);
  if (d.gridx == 1) {
    std::strcpy(d.griglie, "DEFAULT");
  } else {
    // Cut to the caption's room; the bytes after the text are zeros.
    char caption[16] = {};
    std::snprintf(caption, sizeof caption, "%d*%d", d.gridx, d.gridx);
    std::memcpy(d.griglie, caption, sizeof d.griglie - 1);
    d.griglie[sizeof d.griglie - 1] = '\0';
  }
}

}  // namespace zorbel
