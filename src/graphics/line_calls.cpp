// The line style, polygon, conic and settings calls of <graphics.h> that
// fill a program's structure or read its points.
#include <zorbel/graphics.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "graphics/call_guard.h"
#include "platform/bgi/bgi.h"

using zorbel::graphics::graphics_on;

extern "C" {

void moverel(int dx, int dy) {
  if (graphics_on()) {
    bgi::moverel(dx, dy);
  }
}
void linerel(int dx, int dy) {
  if (graphics_on()) {
    bgi::linerel(dx, dy);
  }
}
void setlinestyle(int linestyle, unsigned upattern, int thickness) {
  if (graphics_on()) {
    bgi::setlinestyle(linestyle, upattern, thickness);
  }
}
void getlinesettings(struct linesettingstype* lineinfo) {
  if (graphics_on() && lineinfo != nullptr) {
    const bgi::LineSettings l = bgi::getlinesettings();
    *lineinfo = {l.linestyle, l.upattern, l.thickness};
  }
}
void setwritemode(int mode) {
  if (graphics_on()) {
    bgi::setwritemode(mode);
  }
}
void drawpoly(int numpoints, const int* polypoints) {
  if (graphics_on()) {
    bgi::drawpoly(numpoints, polypoints);
  }
}
void fillpoly(int numpoints, const int* polypoints) {
  if (graphics_on()) {
    bgi::fillpoly(numpoints, polypoints);
  }
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (graphics_on()) {
    bgi::sector(x, y, stangle, endangle, xradius, yradius);
  }
}
void fillellipse(int x, int y, int xradius, int yradius) {
  if (graphics_on()) {
    bgi::fillellipse(x, y, xradius, yradius);
  }
}
void getarccoords(struct arccoordstype* arccoords) {
  if (graphics_on() && arccoords != nullptr) {
    const bgi::ArcCoords a = bgi::getarccoords();
    *arccoords = {a.x, a.y, a.xstart, a.ystart, a.xend, a.yend};
  }
}
void getaspectratio(int* xasp, int* yasp) {
  if (graphics_on()) {
    bgi::getaspectratio(xasp, yasp);
  }
}
void setaspectratio(int xasp, int yasp) {
  if (graphics_on()) {
    bgi::setaspectratio(xasp, yasp);
  }
}

void getfillpattern(char* pattern) {
  if (graphics_on() && pattern != nullptr) {
    const std::array<std::uint8_t, 8> rows = bgi::getfillpattern();
    std::memcpy(pattern, rows.data(), rows.size());
  }
}
void getfillsettings(struct fillsettingstype* fillinfo) {
  if (graphics_on() && fillinfo != nullptr) {
    *fillinfo = {bgi::getfillpattern_style(), bgi::getfillcolor()};
  }
}
void getviewsettings(struct viewporttype* viewport) {
  if (graphics_on() && viewport != nullptr) {
    const bgi::ViewportSettings v = bgi::getviewsettings();
    *viewport = {v.left, v.top, v.right, v.bottom, v.clip};
  }
}

}  // extern "C"
