/* The ZORBEL graphics library seen from C: the classic BGI calls on one
 * 640 x 480 screen of 16 colours in memory, and a PNG of it. Link with
 * graphics.cpp and the library (the zorbel_bgi target). */
#ifndef ZORBEL_EXAMPLES_GRAPHICS_H
#define ZORBEL_EXAMPLES_GRAPHICS_H

#ifdef __cplusplus
extern "C" {
#endif

enum { DETECT = 0 };
enum { grOk = 0 };
enum { DEFAULT_FONT = 0, HORIZ_DIR = 0, VERT_DIR = 1 };
enum { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };
enum { EMPTY_FILL = 0, SOLID_FILL = 1 };

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult(void);
void closegraph(void);
void cleardevice(void);
int getmaxx(void);
int getmaxy(void);
int getmaxcolor(void);
void setcolor(int colour);
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void setfillstyle(int pattern, int colour);
void floodfill(int x, int y, int border);
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void outtextxy(int x, int y, const char* textstring);
void putpixel(int x, int y, int colour);

/* Writes the screen as an indexed PNG (pixel values = colour numbers);
 * 0 on success, -1 on failure. */
int write_screen_png(const char* path);

#ifdef __cplusplus
}
#endif

#endif
