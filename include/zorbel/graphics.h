/* ZORBEL graphics: the classic BGI-style graphics calls for C and C++
 * programs, on one 640 x 480 screen of 16 colours.
 *
 * initgraph opens a window when a display can be had and otherwise draws in
 * memory, on a virtual clock; ZORBEL_GRAPHICS=headless always draws in
 * memory, ZORBEL_GRAPHICS=window only in a window, ZORBEL_GRAPHICS_PNG=FILE
 * writes the screen to FILE at closegraph or at the program's exit, and
 * ZORBEL_GRAPHICS_GIF=FILE the run in memory as an animated GIF
 * (ZORBEL_GRAPHICS_INPUT and ZORBEL_GRAPHICS_SECONDS: see zorbel-graphics(3)).
 * Every call is safe whatever its arguments: nothing is read or written
 * outside the screen, and a bad argument is a documented result (see
 * zorbel-graphics(3)). The keyboard and time calls getch, kbhit and delay
 * are in <conio.h>, beside this header.
 *
 * Build with: cc prog.c $(pkg-config --cflags --libs zorbel-graphics) */
#ifndef ZORBEL_GRAPHICS_H
#define ZORBEL_GRAPHICS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Drivers and modes. The one device is VGA in its 640 x 480 mode. */
enum graphics_drivers {
  CURRENT_DRIVER = -1,
  DETECT = 0,
  CGA = 1,
  MCGA = 2,
  EGA = 3,
  EGA64 = 4,
  EGAMONO = 5,
  IBM8514 = 6,
  HERCMONO = 7,
  ATT400 = 8,
  VGA = 9,
  PC3270 = 10
};
enum graphics_modes { VGALO = 0, VGAMED = 1, VGAHI = 2 };

/* graphresult() codes. */
enum graphics_errors {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grNoScanMem = -6,
  grNoFloodMem = -7,
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,
  grError = -11,
  grIOerror = -12,
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18
};

/* The 16 colours (also defined by <conio.h>). */
#ifndef ZORBEL_COLOURS
#define ZORBEL_COLOURS
enum COLORS {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHTGRAY,
  DARKGRAY,
  LIGHTBLUE,
  LIGHTGREEN,
  LIGHTCYAN,
  LIGHTRED,
  LIGHTMAGENTA,
  YELLOW,
  WHITE
};
#endif
enum { MAXCOLORS = 15 };

enum fill_patterns {
  EMPTY_FILL,
  SOLID_FILL,
  LINE_FILL,
  LTSLASH_FILL,
  SLASH_FILL,
  BKSLASH_FILL,
  LTBKSLASH_FILL,
  HATCH_FILL,
  XHATCH_FILL,
  INTERLEAVE_FILL,
  WIDE_DOT_FILL,
  CLOSE_DOT_FILL,
  USER_FILL
};

enum font_names {
  DEFAULT_FONT = 0,
  TRIPLEX_FONT = 1,
  SMALL_FONT = 2,
  SANS_SERIF_FONT = 3,
  GOTHIC_FONT = 4
};
enum direction { HORIZ_DIR = 0, VERT_DIR = 1 };
enum { USER_CHAR_SIZE = 0 };

enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

/* --- start-up and shutdown ---------------------------------------------- */
/* *graphdriver DETECT asks for detection; afterwards it holds VGA and
 * *graphmode VGAHI (or *graphdriver the error code). pathtodriver is where
 * the stroke fonts are looked for first ("" or NULL: the current folder). */
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult(void); /* the last error code; reading it resets it to grOk */
char* grapherrormsg(int errorcode);
void closegraph(void);
void restorecrtmode(void);

/* --- screen and viewport ------------------------------------------------ */
void cleardevice(void);
void setviewport(int left, int top, int right, int bottom, int clip);
void clearviewport(void);
int getmaxx(void);
int getmaxy(void);
int getmaxcolor(void);
void setbkcolor(int color);
int getbkcolor(void);

/* --- drawing ------------------------------------------------------------ */
void setcolor(int color);
int getcolor(void);
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
int getx(void);
int gety(void);
void rectangle(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void floodfill(int x, int y, int border);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color); /* 8 bytes, bit 7 leftmost */

/* --- text --------------------------------------------------------------- */
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void outtextxy(int x, int y, const char* textstring);
void outtext(const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);

/* --- images and pixels -------------------------------------------------- */
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);
unsigned getpixel(int x, int y);
void putpixel(int x, int y, int color);

/* --- ZORBEL's own extensions ------------------------------------------------ */
/* The editor's Bezier curve: the points of the cubic through (x0, y0) ..
 * (x3, y3) from t = 0 by 1/640 while t <= 1, each plotted in colour 15. */
void zorbel_bezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
/* The screen's 640 * 480 colour numbers (0..15), row after row. The bytes
 * stay at this address for the whole run and show every later drawing. */
const unsigned char* zorbel_screen(void);
/* Writes the screen as an indexed PNG in the EGA palette (pixel values are
 * colour numbers). 0 on success, else -1 and graphresult() is grIOerror. */
int zorbel_write_png(const char* path);

#ifdef __cplusplus
}
#endif

#endif
