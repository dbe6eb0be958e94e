// The classic calls of <graphics.h>: each checks that graphics are on and
// forwards to the graphics library, which clips everything to the screen.
#include <zorbel/graphics.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "graphics/call_guard.h"
#include "graphics/where_it_draws.h"
#include "platform/bgi/bgi.h"

using zorbel::graphics::graphics_on;

extern "C" {

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver) {
  zorbel::graphics::open_graphics(graphdriver, graphmode, pathtodriver);
}
int graphresult(void) {
  return zorbel::graphics::take_result();
}
char* grapherrormsg(int errorcode) {
  // The classic signature gives a char *; the text is the library's and is
  // not to be written.
  return const_cast<char*>(bgi::grapherrormsg(errorcode));
}
void closegraph(void) {
  zorbel::graphics::close_graphics();
}

void cleardevice(void) {
  if (graphics_on()) {
    bgi::cleardevice();
  }
}
void setviewport(int left, int top, int right, int bottom, int clip) {
  if (graphics_on()) {
    bgi::setviewport(left, top, right, bottom, clip);
  }
}
void clearviewport(void) {
  if (graphics_on()) {
    bgi::clearviewport();
  }
}
int getmaxx(void) {
  return graphics_on() ? bgi::getmaxx() : 0;
}
int getmaxy(void) {
  return graphics_on() ? bgi::getmaxy() : 0;
}
int getmaxcolor(void) {
  return graphics_on() ? bgi::getmaxcolor() : 0;
}
void setbkcolor(int color) {
  if (graphics_on()) {
    bgi::setbkcolor(color);
  }
}
int getbkcolor(void) {
  return graphics_on() ? bgi::getbkcolor() : 0;
}

void setcolor(int color) {
  if (graphics_on()) {
    bgi::setcolor(color);
  }
}
int getcolor(void) {
  return graphics_on() ? bgi::getcolor() : 0;
}
void line(int x1, int y1, int x2, int y2) {
  if (graphics_on()) {
    bgi::line(x1, y1, x2, y2);
  }
}
void moveto(int x, int y) {
  if (graphics_on()) {
    bgi::moveto(x, y);
  }
}
void lineto(int x, int y) {
  if (graphics_on()) {
    bgi::lineto(x, y);
  }
}
int getx(void) {
  return graphics_on() ? bgi::getx() : 0;
}
int gety(void) {
  return graphics_on() ? bgi::gety() : 0;
}
void rectangle(int left, int top, int right, int bottom) {
  if (graphics_on()) {
    bgi::rectangle(left, top, right, bottom);
  }
}
void circle(int x, int y, int radius) {
  if (graphics_on()) {
    bgi::circle(x, y, radius);
  }
}
void arc(int x, int y, int stangle, int endangle, int radius) {
  if (graphics_on()) {
    bgi::arc(x, y, stangle, endangle, radius);
  }
}
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (graphics_on()) {
    bgi::ellipse(x, y, stangle, endangle, xradius, yradius);
  }
}
void pieslice(int x, int y, int stangle, int endangle, int radius) {
  if (graphics_on()) {
    bgi::pieslice(x, y, stangle, endangle, radius);
  }
}
void bar(int left, int top, int right, int bottom) {
  if (graphics_on()) {
    bgi::bar(left, top, right, bottom);
  }
}
void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
  if (graphics_on()) {
    bgi::bar3d(left, top, right, bottom, depth, topflag);
  }
}
void floodfill(int x, int y, int border) {
  if (graphics_on()) {
    bgi::floodfill(x, y, border);
  }
}
void setfillstyle(int pattern, int color) {
  if (graphics_on()) {
    bgi::setfillstyle(pattern, color);
  }
}
void setfillpattern(const char* upattern, int color) {
  if (!graphics_on()) {
    return;
  }
  if (upattern == nullptr) {
    zorbel::graphics::set_result(bgi::grError);
    return;
  }
  std::array<std::uint8_t, 8> rows{};
  std::memcpy(rows.data(), upattern, rows.size());
  bgi::setfillpattern(rows, color);
}

void settextjustify(int horiz, int vert) {
  if (graphics_on()) {
    bgi::settextjustify(horiz, vert);
  }
}
void outtextxy(int x, int y, const char* textstring) {
  if (graphics_on()) {
    bgi::outtextxy(x, y, textstring);
  }
}
void outtext(const char* textstring) {
  if (graphics_on()) {
    bgi::outtext(textstring);
  }
}
int textwidth(const char* textstring) {
  return graphics_on() ? bgi::textwidth(textstring) : 0;
}
int textheight(const char* textstring) {
  return graphics_on() ? bgi::textheight(textstring) : 0;
}

unsigned imagesize(int left, int top, int right, int bottom) {
  return graphics_on() ? bgi::imagesize(left, top, right, bottom) : 0;
}
void getimage(int left, int top, int right, int bottom, void* bitmap) {
  if (graphics_on()) {
    bgi::getimage(left, top, right, bottom, bitmap);
  }
}
void putimage(int left, int top, const void* bitmap, int op) {
  if (graphics_on()) {
    bgi::putimage(left, top, bitmap, op);
  }
}
unsigned getpixel(int x, int y) {
  return graphics_on() ? bgi::getpixel(x, y) : 0;
}
void putpixel(int x, int y, int color) {
  if (graphics_on()) {
    bgi::putpixel(x, y, color);
  }
}

}  // extern "C"
