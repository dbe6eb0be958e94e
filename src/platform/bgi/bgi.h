// Our graphics library: one 640 x 480 screen of 16 colour numbers and the
// classic BGI-style calls the editor draws with. Coordinates are ints; a
// colour keeps its low four bits. Everything is clipped to the screen (and to
// the viewport when its clip flag is set): no call reads or writes outside the
// screen's memory, whatever its arguments. What is not a classic call has a
// header of its own beside this one: the pixel rows (pixel_rows.h), the text
// and fill patterns as shapes (drawn_shapes.h), the screen for hosts
// (screen_access.h, host_hooks.h), PNG output (png.h), a scoped saver of the
// drawing settings (settings_saver.h) and the tests' hooks (test_hooks.h).
#pragma once

#include <array>
#include <cstdint>

#include "platform/bgi/pixel_window.h"

namespace bgi {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kColours = 16;

// graphresult() codes.
enum GraphResult : int {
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
  grInvalidVersion = -18,
};

enum GraphDriver : int {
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
  PC3270 = 10,
};
enum GraphMode : int { VGALO = 0, VGAMED = 1, VGAHI = 2, EGALO = 0, EGAHI = 1 };
inline constexpr int kMaxPages = 4;
inline constexpr int MAXCOLORS = 15;

// The EGA colour values of the palette (rgbRGB bits: lower case a third,
// upper case two thirds of the channel).
enum EgaColour : int {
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
  EGA_WHITE = 63,
};
struct Palette {
  unsigned char size;
  signed char colors[MAXCOLORS + 1];
};

enum Colour : int {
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
  WHITE,
};

enum FillPattern : int {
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
  USER_FILL,
};

enum Font : int { DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, GOTHIC_FONT };
enum Direction : int { HORIZ_DIR, VERT_DIR };
inline constexpr int USER_CHAR_SIZE = 0;
enum HorizontalJustify : int { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2 };
enum VerticalJustify : int { BOTTOM_TEXT = 0, /* CENTER_TEXT = 1 */ TOP_TEXT = 2 };
enum PutOp : int { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };
enum LineStyleName : int { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum LineThickness : int { NORM_WIDTH = 1, THICK_WIDTH = 3 };

struct LineSettings {
  int linestyle;
  unsigned upattern;
  int thickness;
};
struct ArcCoords {
  int x, y, xstart, ystart, xend, yend;
};
struct ViewportSettings {
  int left, top, right, bottom, clip;
};
struct TextSettingsInfo {
  int font, direction, charsize, horiz, vert;
};

// --- start-up and shutdown ---------------------------------------------------
// *graphdriver DETECT (0) asks for detection; afterwards it holds VGA and
// *graphmode VGAHI. The path is where the font files are looked for first
// (empty: the current directory).
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();  // the last error code; reading it resets it to grOk
const char* grapherrormsg(int errorcode);
void closegraph();
// Leaves graphics for the text screen (the display is closed) with the
// library still started; setgraphmode comes back.
void restorecrtmode();

// --- modes and pages ---------------------------------------------------------
// VGA: VGALO 640 x 200 and VGAMED 640 x 350 with four and two pages, VGAHI
// 640 x 480 with two; EGA: EGALO and EGAHI the same as VGA's first two. The
// other drivers are not detected (grNotDetected); numbers that are no driver
// are grInvalidDriver.
void detectgraph(int* graphdriver, int* graphmode);
int getgraphmode();
// Clears the screen and puts every setting back, in the new mode.
void setgraphmode(int mode);
int getmaxmode();
void getmoderange(int graphdriver, int* lomode, int* himode);
const char* getdrivername();
const char* getmodename(int mode_number);
// Every setting back to its start (viewport, colours, palette, fill, line,
// text, write mode, the pen), the pixels left alone.
void graphdefaults();
// The page drawing goes to, and the page shown (in the window and the PNG).
void setactivepage(int page);
void setvisualpage(int page);

// --- palettes ----------------------------------------------------------------
// Each colour number shows its palette entry's colour; changing the palette
// changes what is shown, never the numbers.
void getpalette(Palette* palette);
const Palette& getdefaultpalette();
int getpalettesize();
void setpalette(int colornum, int color);    // an EGA colour value 0..63
void setallpalette(const Palette& palette);  // entries of -1 are left
// The colour the entry's EGA value shows: red, green and blue, each taking
// its high six bits.
void setrgbpalette(int colornum, int red, int green, int blue);
// The number (0..15) whose shown colour is nearest to red, green, blue.
int nearest_colour(int red, int green, int blue);

// --- screen and viewport -------------------------------------------------------
void cleardevice();
void setviewport(int left, int top, int right, int bottom, int clip);
void clearviewport();
int getmaxx();
int getmaxy();
int getmaxcolor();
// The background: palette entry 0 shows the colour of the number given
// (clears still write 0).
void setbkcolor(int colour);
int getbkcolor();

// --- drawing -------------------------------------------------------------------
void setcolor(int colour);
int getcolor();
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
int getx();
int gety();
void moverel(int dx, int dy);
void linerel(int dx, int dy);
void rectangle(int left, int top, int right, int bottom);
// Straight lines (line, lineto, linerel, rectangle, the polygons' outlines)
// follow the line style: a 16-bit pattern from bit 15 at each line's first
// pixel, one or three pixels wide. The conics take the thickness only. A
// style or thickness out of range is refused with grError.
void setlinestyle(int linestyle, unsigned upattern, int thickness);
LineSettings getlinesettings();
// COPY_PUT or XOR_PUT for the straight lines (else grError).
void setwritemode(int mode);
// numpoints (x, y) pairs; drawpoly joins them in order, fillpoly closes the
// polygon, fills it (even-odd) and outlines it.
void drawpoly(int numpoints, const int* polypoints);
void fillpoly(int numpoints, const int* polypoints);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
// The centre and the ends of the last arc, circle, ellipse, pie slice or
// sector drawn.
ArcCoords getarccoords();
// Kept and given back; the screen's pixels are square whatever it says.
void getaspectratio(int* xasp, int* yasp);
void setaspectratio(int xasp, int yasp);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void floodfill(int x, int y, int border);
void setfillstyle(int pattern, int colour);
void setfillpattern(const std::array<std::uint8_t, 8>& pattern, int colour);  // USER_FILL
int getfillpattern_style();
int getfillcolor();
std::array<std::uint8_t, 8> getfillpattern();  // the user pattern
ViewportSettings getviewsettings();

// --- text ----------------------------------------------------------------------
// Never refuses a value: a font other than 0..4 selects DEFAULT_FONT and
// reports grInvalidFontNum, a direction other than VERT_DIR is horizontal, and
// a size outside 1..10 takes the nearer end of that range.
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
TextSettingsInfo gettextsettings();
// The stroke fonts' size USER_CHAR_SIZE (0): size 4 scaled by multx / divx
// across and multy / divy down. Only asked for by settextstyle_user_size.
void setusercharsize(int multx, int divx, int multy, int divy);
// settextstyle(font, direction, 4) drawn in setusercharsize's scale.
void settextstyle_user_size(int font, int direction);
void outtextxy(int x, int y, const char* textstring);
void outtext(const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);

// --- images and pixels ---------------------------------------------------------
// An image is a small header followed by the pixels; imagesize() is its byte
// count for the rectangle, as an unsigned 32-bit number.
std::uint32_t imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);
// getpixel gives 0 outside the screen (the viewport does not clip it); both
// are defined inline at the end of this header.
unsigned getpixel(int x, int y);
void putpixel(int x, int y, int colour);

// Unsigned sums: an int plus an origin of 0..639 wraps to the true sum's
// value modulo 2^32, and no true sum spans more than 2^32, so one unsigned
// compare per axis decides inside or outside exactly.
inline unsigned getpixel(int x, int y) {
  const detail::PixelWindow& w = detail::pixel_window;
  const unsigned sx = static_cast<unsigned>(x) + static_cast<unsigned>(w.origin_x);
  const unsigned sy = static_cast<unsigned>(y) + static_cast<unsigned>(w.origin_y);
  if (sx >= static_cast<unsigned>(kScreenWidth) || sy >= static_cast<unsigned>(kScreenHeight)) {
    return 0;
  }
  return static_cast<unsigned>(w.pixels[sy * kScreenWidth + sx]);
}

inline void putpixel(int x, int y, int colour) {
  detail::PixelWindow& w = detail::pixel_window;
  const unsigned sx = static_cast<unsigned>(x) + static_cast<unsigned>(w.origin_x);
  const unsigned sy = static_cast<unsigned>(y) + static_cast<unsigned>(w.origin_y);
  if (sx - static_cast<unsigned>(w.left) <= static_cast<unsigned>(w.right - w.left) &&
      sy - static_cast<unsigned>(w.top) <= static_cast<unsigned>(w.bottom - w.top)) {
    w.pixels[sy * kScreenWidth + sx] = static_cast<detail::Pixel>(colour & 15);
  }
  w.changed = true;
}

}  // namespace bgi
