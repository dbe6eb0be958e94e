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
 * are in <conio.h>, beside this header, which this one includes.
 *
 * Build with: cc prog.c $(pkg-config --cflags --libs zorbel-graphics) */
#ifndef ZORBEL_GRAPHICS_H
#define ZORBEL_GRAPHICS_H

#include "conio.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Drivers and modes. VGA has VGALO (640 x 200, four pages), VGAMED
 * (640 x 350, two pages) and VGAHI (640 x 480, two pages); EGA and EGA64
 * have EGALO and EGAHI, the sizes of VGA's first two. DETECT gives VGA,
 * VGAHI; the other drivers are not detected (grNotDetected). */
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
enum graphics_modes {
  CGAC0 = 0,
  CGAC1 = 1,
  CGAC2 = 2,
  CGAC3 = 3,
  CGAHI = 4,
  MCGAC0 = 0,
  MCGAC1 = 1,
  MCGAC2 = 2,
  MCGAC3 = 3,
  MCGAMED = 4,
  MCGAHI = 5,
  EGALO = 0,
  EGAHI = 1,
  EGA64LO = 0,
  EGA64HI = 1,
  EGAMONOHI = 3,
  HERCMONOHI = 0,
  ATT400C0 = 0,
  ATT400C1 = 1,
  ATT400C2 = 2,
  ATT400C3 = 3,
  ATT400MED = 4,
  ATT400HI = 5,
  VGALO = 0,
  VGAMED = 1,
  VGAHI = 2,
  PC3270HI = 0,
  IBM8514LO = 0,
  IBM8514HI = 1
};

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
  grInvalidDeviceNum = -15,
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

/* The palette's EGA colour values (rgbRGB bits). */
enum EGA_COLORS {
  EGA_BLACK = 0,
  EGA_BLUE = 1,
  EGA_GREEN = 2,
  EGA_CYAN = 3,
  EGA_RED = 4,
  EGA_MAGENTA = 5,
  EGA_LIGHTGRAY = 7,
  EGA_BROWN = 20,
  EGA_DARKGRAY = 56,
  EGA_LIGHTBLUE = 57,
  EGA_LIGHTGREEN = 58,
  EGA_LIGHTCYAN = 59,
  EGA_LIGHTRED = 60,
  EGA_LIGHTMAGENTA = 61,
  EGA_YELLOW = 62,
  EGA_WHITE = 63
};
struct palettetype {
  unsigned char size;
  signed char colors[MAXCOLORS + 1];
};

/* What today's course handouts' graphics.h adds: the mouse events. */
enum mouse_messages {
  WM_MOUSEMOVE = 0x200,
  WM_LBUTTONDOWN = 0x201,
  WM_LBUTTONUP = 0x202,
  WM_LBUTTONDBLCLK = 0x203,
  WM_RBUTTONDOWN = 0x204,
  WM_RBUTTONUP = 0x205,
  WM_RBUTTONDBLCLK = 0x206,
  WM_MBUTTONDOWN = 0x207,
  WM_MBUTTONUP = 0x208,
  WM_MBUTTONDBLCLK = 0x209
};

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

/* Fonts 5 to 10 are drawn with the nearest of the four stroke faces:
 * script, simplex and european with the sans-serif one, triplex script,
 * complex and bold with the triplex one (gettextsettings gives the number
 * asked for). */
enum font_names {
  DEFAULT_FONT = 0,
  TRIPLEX_FONT = 1,
  SMALL_FONT = 2,
  SANS_SERIF_FONT = 3,
  GOTHIC_FONT = 4,
  SCRIPT_FONT = 5,
  SIMPLEX_FONT = 6,
  TRIPLEX_SCR_FONT = 7,
  COMPLEX_FONT = 8,
  EUROPEAN_FONT = 9,
  BOLD_FONT = 10
};
enum direction { HORIZ_DIR = 0, VERT_DIR = 1 };
enum { USER_CHAR_SIZE = 0 };

enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

struct linesettingstype {
  int linestyle;
  unsigned upattern;
  int thickness;
};
struct arccoordstype {
  int x, y;
  int xstart, ystart, xend, yend;
};
struct fillsettingstype {
  int pattern;
  int color;
};
struct textsettingstype {
  int font;
  int direction;
  int charsize;
  int horiz;
  int vert;
};
struct viewporttype {
  int left, top, right, bottom;
  int clip;
};

/* --- start-up and shutdown ---------------------------------------------- */
/* *graphdriver DETECT asks for detection; afterwards it holds VGA and
 * *graphmode VGAHI (or *graphdriver the error code). pathtodriver is where
 * the stroke fonts are looked for first ("" or NULL: the current folder). */
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult(void); /* the last error code; reading it resets it to grOk */
char* grapherrormsg(int errorcode);
void closegraph(void);
/* Closes the window for the text screen, graphics still started:
 * setgraphmode opens it again. */
void restorecrtmode(void);
void detectgraph(int* graphdriver, int* graphmode);
int getgraphmode(void);
void setgraphmode(int mode); /* clears the screen, every setting back */
int getmaxmode(void);
void getmoderange(int graphdriver, int* lomode, int* himode);
char* getdrivername(void);
char* getmodename(int mode_number);
void graphdefaults(void);
/* Drawing goes to the active page; the window and the PNG show the visual
 * one. */
void setactivepage(int page);
void setvisualpage(int page);

/* Linked-in drivers and fonts, as the classic BGIOBJ objects named them:
 * registering one gives its number (the drivers and fonts are all built in,
 * so nothing is loaded). Files of user drivers and fonts cannot be loaded:
 * installuserdriver and installuserfont give grError. The graphics buffer
 * is not used; setgraphbufsize keeps the size and gives the last one.
 * _graphgetmem and _graphfreemem are the classic memory hooks (malloc and
 * free); the library itself never calls them. */
void EGAVGA_driver(void);
void CGA_driver(void);
void Herc_driver(void);
void ATT_driver(void);
void PC3270_driver(void);
void IBM8514_driver(void);
void triplex_font(void);
void small_font(void);
void sansserif_font(void);
void gothic_font(void);
int registerbgidriver(void (*driver)(void));
int registerbgifont(void (*font)(void));
int installuserdriver(const char* name, int (*detect)(void));
int installuserfont(const char* name);
unsigned setgraphbufsize(unsigned bufsize);
void* _graphgetmem(unsigned size);
void _graphfreemem(void* ptr, unsigned size);

/* --- palettes: what colour each number shows (never the pixels' numbers) */
void getpalette(struct palettetype* palette);
struct palettetype* getdefaultpalette(void);
int getpalettesize(void);
void setpalette(int colornum, int color);
void setallpalette(const struct palettetype* palette);
/* As on VGA: colornum names the DAC register of that EGA colour value, which
 * colour colornum shows while its palette entry holds the value (by default
 * 0 to 5 and 7; setpalette(n, n) first for the others). Each of red, green
 * and blue takes its high six bits. */
void setrgbpalette(int colornum, int red, int green, int blue);
/* The number of the shown colour nearest to red, green, blue (0..255). */
int zorbel_nearest_color(int red, int green, int blue);
#define COLOR(r, g, b) zorbel_nearest_color((r), (g), (b))

/* --- the handouts' window and mouse calls ------------------------------ */
/* initgraph with the smallest VGA mode holding width x height (VGAHI for
 * anything taller than 350); gives 0, or -1 when graphics cannot start. */
int zorbel_initwindow(int width, int height);
/* A press (WM_LBUTTONDOWN ...) or release of the button, or a movement,
 * since the last getmouseclick or clearmouseclick of that kind. */
int ismouseclick(int kind);
void getmouseclick(int kind, int* x, int* y); /* -1, -1 when none waits */
void clearmouseclick(int kind);
int mousex(void);
int mousey(void);

/* --- screen and viewport ------------------------------------------------ */
void cleardevice(void);
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(struct viewporttype* viewport);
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
void moverel(int dx, int dy);
void linerel(int dx, int dy);
void rectangle(int left, int top, int right, int bottom);
/* Straight lines (line, lineto, linerel, rectangle, drawpoly, the outlines
 * of fillpoly and bar3d) follow the line style: a 16-bit pattern, bit 15 at
 * each line's first pixel, one or three pixels wide; circles, arcs and
 * ellipses take the thickness alone. */
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(struct linesettingstype* lineinfo);
void setwritemode(int mode); /* COPY_PUT or XOR_PUT, for the straight lines */
/* numpoints (x, y) pairs; fillpoly closes the polygon, fills it (even-odd)
 * with the fill style and outlines it. */
void drawpoly(int numpoints, const int* polypoints);
void fillpoly(int numpoints, const int* polypoints);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
void getarccoords(struct arccoordstype* arccoords);
/* 10000 / 10000 unless set; the pixels are square, so circles are round
 * whatever it says. */
void getaspectratio(int* xasp, int* yasp);
void setaspectratio(int xasp, int yasp);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void floodfill(int x, int y, int border);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color); /* 8 bytes, bit 7 leftmost */
void getfillpattern(char* pattern);                   /* the user pattern's 8 bytes */
void getfillsettings(struct fillsettingstype* fillinfo);

/* --- text --------------------------------------------------------------- */
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void gettextsettings(struct textsettingstype* texttypeinfo);
/* The stroke fonts' size USER_CHAR_SIZE: size 4 scaled by multx / divx
 * across and multy / divy down (the default font takes size 1). */
void setusercharsize(int multx, int divx, int multy, int divy);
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
/* The page shown (setvisualpage), its zorbel_shown_rows() rows of 640, and
 * the colours the 16 numbers show now, as 16 red, green, blue triples. */
const unsigned char* zorbel_visual_screen(void);
int zorbel_shown_rows(void);
const unsigned char* zorbel_shown_palette(void);
/* Writes the screen as an indexed PNG in the EGA palette (pixel values are
 * colour numbers). 0 on success, else -1 and graphresult() is grIOerror. */
int zorbel_write_png(const char* path);

#ifdef __cplusplus
}
inline int initwindow(int width, int height, const char* title = "", int left = 0, int top = 0,
                      bool dbflag = false, bool closeflag = true) {
  (void)title, (void)left, (void)top, (void)dbflag, (void)closeflag;
  return zorbel_initwindow(width, height);
}
#else
#define initwindow(width, height, ...) zorbel_initwindow((width), (height))
#endif

#endif
