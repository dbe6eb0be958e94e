// The C face of the graphics library: each call forwards to bgi::.
#include "graphics.h"

#include <cstdio>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"

extern "C" {

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver) {
  bgi::initgraph(graphdriver, graphmode, pathtodriver);
}
int graphresult(void) {
  return bgi::graphresult();
}
void closegraph(void) {
  bgi::closegraph();
}
void cleardevice(void) {
  bgi::cleardevice();
}
int getmaxx(void) {
  return bgi::getmaxx();
}
int getmaxy(void) {
  return bgi::getmaxy();
}
int getmaxcolor(void) {
  return bgi::getmaxcolor();
}
void setcolor(int colour) {
  bgi::setcolor(colour);
}
void line(int x1, int y1, int x2, int y2) {
  bgi::line(x1, y1, x2, y2);
}
void moveto(int x, int y) {
  bgi::moveto(x, y);
}
void lineto(int x, int y) {
  bgi::lineto(x, y);
}
void circle(int x, int y, int radius) {
  bgi::circle(x, y, radius);
}
void arc(int x, int y, int stangle, int endangle, int radius) {
  bgi::arc(x, y, stangle, endangle, radius);
}
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  bgi::ellipse(x, y, stangle, endangle, xradius, yradius);
}
void pieslice(int x, int y, int stangle, int endangle, int radius) {
  bgi::pieslice(x, y, stangle, endangle, radius);
}
void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
  bgi::bar3d(left, top, right, bottom, depth, topflag);
}
void setfillstyle(int pattern, int colour) {
  bgi::setfillstyle(pattern, colour);
}
void floodfill(int x, int y, int border) {
  bgi::floodfill(x, y, border);
}
void settextstyle(int font, int direction, int charsize) {
  bgi::settextstyle(font, direction, charsize);
}
void settextjustify(int horiz, int vert) {
  bgi::settextjustify(horiz, vert);
}
void outtextxy(int x, int y, const char* textstring) {
  bgi::outtextxy(x, y, textstring);
}
void putpixel(int x, int y, int colour) {
  bgi::putpixel(x, y, colour);
}

int write_screen_png(const char* path) {
  std::string error;
  if (!bgi::write_png(path, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return -1;
  }
  return 0;
}

}  // extern "C"
