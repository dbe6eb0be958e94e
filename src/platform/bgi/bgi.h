// Our graphics library: one 640 x 480 screen of 16 colour numbers and the
// classic BGI-style calls the editor draws with. Coordinates are ints; a
// colour keeps its low four bits. Everything is clipped to the screen (and to
// the viewport when its clip flag is set): no call reads or writes outside the
// screen's memory, whatever its arguments.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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
  grInvalidVersion = -18,
};

enum GraphDriver : int { DETECT = 0, VGA = 9 };
enum GraphMode : int { VGAHI = 2 };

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
enum HorizontalJustify : int { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2 };
enum VerticalJustify : int { BOTTOM_TEXT = 0, /* CENTER_TEXT = 1 */ TOP_TEXT = 2 };
enum PutOp : int { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

// --- start-up and shutdown ---------------------------------------------------
// *graphdriver DETECT (0) asks for detection; afterwards it holds VGA and
// *graphmode VGAHI. The path is where the font files are looked for first
// (empty: the current directory).
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();  // the last error code; reading it resets it to grOk
const char* grapherrormsg(int errorcode);
void closegraph();
void restorecrtmode();

// --- screen and viewport -------------------------------------------------------
void cleardevice();
void setviewport(int left, int top, int right, int bottom, int clip);
void clearviewport();
int getmaxx();
int getmaxy();
int getmaxcolor();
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
void rectangle(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void floodfill(int x, int y, int border);
void setfillstyle(int pattern, int colour);
void setfillpattern(const std::array<std::uint8_t, 8>& pattern, int colour);  // USER_FILL
int getfillpattern_style();
int getfillcolor();
// The 8 rows of a fill pattern, the high bit leftmost (USER_FILL: the pattern
// set by setfillpattern). Pixel (x, y) of the screen takes bit 7 - x % 8 of
// row y % 8: the set bits show the fill colour, the others the background.
std::array<std::uint8_t, 8> fill_pattern_bits(int pattern);

// --- text ----------------------------------------------------------------------
// Never refuses a value: a font other than 0..4 selects DEFAULT_FONT and
// reports grInvalidFontNum, a direction other than VERT_DIR is horizontal, and
// a size outside 1..10 takes the nearer end of that range.
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void outtextxy(int x, int y, const char* textstring);
void outtext(const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);

// What outtextxy(x, y, textstring) would draw in the current text settings,
// as shapes in screen coordinates, drawing nothing: a stroke font's strokes
// (polylines; a stroke of one point is a dot), the 8 x 8 font's pixels as
// squares of square_side pixels (the character size) by their top-left corner.
struct ScreenPoint {
  std::int64_t x, y;
};
struct TextShapes {
  std::vector<std::vector<ScreenPoint>> strokes;
  std::vector<ScreenPoint> squares;
  int square_side = 1;
};
TextShapes text_shapes(int x, int y, const char* textstring);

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

// --- rows of pixels (not part of the classic interface) ---------------------------
// Each does for the pixels x .. x + count - 1 of row y exactly what the
// single-pixel calls do for each of them in turn, so loops over many pixels
// run over whole rows; a count of 0 or less does nothing. Inline, below.
// colours[i] = getpixel(x + i, y).
void read_pixel_row(int x, int y, int count, std::uint8_t* colours);
// putpixel(x + i, y, colours[i]).
void write_pixel_row(int x, int y, int count, const std::uint8_t* colours);
// putpixel(x + i, y, rule(getpixel(x + i, y))), for a rule of the level alone
// (given as a byte, which holds any level).
template <typename Rule>
void map_pixel_row(int x, int y, int count, Rule rule);

// --- for hosts and tests (not part of the classic interface) ----------------------
struct Rgb {
  std::uint8_t r, g, b;
};
// The 16 standard EGA/VGA colours.
const std::array<Rgb, kColours>& palette();

// Row-major colour numbers, kScreenWidth * kScreenHeight bytes, each 0..15.
const std::uint8_t* screen_pixels();

// True when the screen changed since the last call; clears the mark.
bool take_changed();

// Writes the screen as an indexed PNG (palette above, pixel values = colour
// numbers). On failure returns false and says why in *error.
bool write_png(const std::string& path, std::string* error);

// An indexed picture of any size: row-major indices into its palette (at most
// 256 entries); `transparent` lists the entries that show nothing.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> transparent;
};
// The picture as PNG bytes (4 bits a pixel where the palette allows, else 8).
// On failure returns false and says why in *error.
bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error);

// A host opens and closes the display behind initgraph/closegraph. open()
// returns grOk or the error code initgraph reports; detail() may give a reason
// that grapherrormsg appends. With no hooks set, initgraph always succeeds
// (a screen in memory only).
struct DisplayHooks {
  std::function<int()> open;
  std::function<void()> close;
  std::function<std::string()> detail;
};
void set_display_hooks(DisplayHooks hooks);
bool graphics_active();

// Puts every setting back to its state before initgraph and clears the
// screen (tests use it between cases). Also forgets the loaded stroke fonts
// and restores the usual font directories.
void reset_for_tests();

// The directories searched for stroke font files after the initgraph path:
// by default the installed data directory, then the Hershey package's own.
void set_font_directories(const std::vector<std::string>& directories);

// --- the inline pixel calls ----------------------------------------------------
// Per-pixel loops call getpixel and putpixel hundreds of thousands of times, so
// both are inline over this copy of what they need, which the library keeps in
// step with the viewport: its origin, the rectangle putpixel may write (screen
// coordinates, the viewport when it clips, else the screen) and the "changed"
// mark. The screen's pixels have a type of their own so that the compiler
// knows a pixel store changes none of these fields and keeps them in
// registers across a loop. Not for use outside the library.
namespace detail {
enum class Pixel : std::uint8_t {};
struct PixelWindow {
  Pixel* pixels;
  int origin_x, origin_y;
  int left, top, right, bottom;
  bool changed;
};
extern PixelWindow pixel_window;
}  // namespace detail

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

namespace detail {
// The indices i in [first, last] of 0 .. count - 1 for which x + i + origin
// lies in [lo, hi]; first > last when none do.
struct RowPart {
  int first, last;
};
inline RowPart row_part(int x, int count, int origin, int lo, int hi) {
  const std::int64_t start = std::int64_t{x} + origin;
  const std::int64_t first = std::max<std::int64_t>(0, lo - start);
  const std::int64_t last = std::min<std::int64_t>(count - 1, hi - start);
  if (first > last) {
    return {1, 0};
  }
  return {static_cast<int>(first), static_cast<int>(last)};
}
inline bool row_in(int y, int origin, int lo, int hi) {
  const std::int64_t sy = std::int64_t{y} + origin;
  return sy >= lo && sy <= hi;
}
// Pixel x + first of row y, which lies on the screen.
inline std::uint8_t* pixel_at(int x, int first, int y) {
  const PixelWindow& w = pixel_window;
  const std::int64_t sx = std::int64_t{x} + w.origin_x + first, sy = std::int64_t{y} + w.origin_y;
  return reinterpret_cast<std::uint8_t*>(w.pixels) + sy * kScreenWidth + sx;
}
}  // namespace detail

inline void read_pixel_row(int x, int y, int count, std::uint8_t* colours) {
  const detail::PixelWindow& w = detail::pixel_window;
  if (count <= 0) {
    return;
  }
  std::memset(colours, 0, static_cast<std::size_t>(count));
  if (!detail::row_in(y, w.origin_y, 0, kScreenHeight - 1)) {
    return;
  }
  const detail::RowPart part = detail::row_part(x, count, w.origin_x, 0, kScreenWidth - 1);
  if (part.first <= part.last) {
    std::memcpy(colours + part.first, detail::pixel_at(x, part.first, y),
                static_cast<std::size_t>(part.last - part.first + 1));
  }
}

inline void write_pixel_row(int x, int y, int count, const std::uint8_t* colours) {
  detail::PixelWindow& w = detail::pixel_window;
  if (count <= 0) {
    return;
  }
  w.changed = true;
  if (!detail::row_in(y, w.origin_y, w.top, w.bottom)) {
    return;
  }
  const detail::RowPart part = detail::row_part(x, count, w.origin_x, w.left, w.right);
  if (part.first > part.last) {
    return;
  }
  std::uint8_t* row = detail::pixel_at(x, part.first, y);
  const std::uint8_t* from = colours + part.first;
  const int n = part.last - part.first + 1;
  for (int i = 0; i < n; ++i) {
    row[i] = static_cast<std::uint8_t>(from[i] & 15);
  }
}

template <typename Rule>
inline void map_pixel_row(int x, int y, int count, Rule rule) {
  detail::PixelWindow& w = detail::pixel_window;
  if (count <= 0) {
    return;
  }
  w.changed = true;
  if (!detail::row_in(y, w.origin_y, w.top, w.bottom)) {
    return;
  }
  const detail::RowPart part = detail::row_part(x, count, w.origin_x, w.left, w.right);
  if (part.first > part.last) {
    return;
  }
  std::uint8_t* row = detail::pixel_at(x, part.first, y);
  const int n = part.last - part.first + 1;
  for (int i = 0; i < n; ++i) {
    row[i] = static_cast<std::uint8_t>(rule(row[i]) & 15);
  }
}

}  // namespace bgi
