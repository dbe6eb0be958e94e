// The stroke fonts: Hershey fonts (.jhf) read when first selected and drawn
// as line segments, scaled by the classic size factors.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bgi/test_hooks.h"
#include "platform/bgi/text_fonts.h"

#ifndef ZORBEL_DATA_DIR
#define ZORBEL_DATA_DIR ""
#endif
#ifndef ZORBEL_HERSHEY_DIR
#define ZORBEL_HERSHEY_DIR "/usr/share/hershey-fonts"
#endif
#ifndef ZORBEL_DATA_FROM_BIN
#define ZORBEL_DATA_FROM_BIN "../share/zorbel"
#endif

namespace bgi::detail {

namespace {

// Hershey coordinates are offsets from 'R'; y grows downwards and every glyph
// of these faces lies within -16..16, which is taken as the font's box.
constexpr int kBoxTop = -16;
constexpr int kBoxUnits = 32;
constexpr int kFirstCode = 32;  // a .jhf file lists the glyphs from the space on

struct Point {
  int x, y;
};

struct Glyph {
  int left = 0, right = 0;
  std::vector<std::vector<Point>> strokes;
};

struct StrokeFont {
  const char* file;
  int box_at_size4;    // pixels
  double width_ratio;  // horizontal scale over the vertical one
  bool loaded = false;
  std::vector<Glyph> glyphs;
};

// The Hershey faces are broader for their height than the classic stroke
// fonts: narrowed by these ratios, the texts laid out for the classic ones
// (the start-up title in its 200-pixel panel) fit where they were meant to.
// The small font keeps its breadth, which its tiny letters need.
//   triplex    Roman triplex, a three-stroke face with serifs
//   small      Roman simplex, single strokes (sizes 1 to 4: the pixel face)
//   sans-serif Roman duplex, double strokes without serifs
//   gothic     English gothic, blackletter
StrokeFont fonts[] = {
    {"rowmant.jhf", 31, 0.85, false, {}},    // TRIPLEX_FONT
    {"rowmans.jhf", 9, 1.0, false, {}},      // SMALL_FONT
    {"rowmand.jhf", 32, 0.85, false, {}},    // SANS_SERIF_FONT
    {"gothiceng.jhf", 32, 0.85, false, {}},  // GOTHIC_FONT
};

// Size n scales by kFactor[n - 1] relative to size 4.
constexpr double kFactor[10] = {3.0 / 5, 2.0 / 3, 3.0 / 4, 1, 4.0 / 3, 5.0 / 3, 2, 5.0 / 2, 3, 4};

StrokeFont& font_of(int font) {
  return fonts[font - TRIPLEX_FONT];
}

// A user size (setusercharsize) scales size 4 on each axis by its own ratio.
double scale_of(int font, int size) {
  const TextSettings& t = screen().text;
  const double factor = t.user_size ? t.user_y : kFactor[size - 1];
  return font_of(font).box_at_size4 * factor / kBoxUnits;
}

double width_scale_of(int font, int size) {
  const TextSettings& t = screen().text;
  const double factor = t.user_size ? t.user_x : kFactor[size - 1];
  return font_of(font).box_at_size4 * factor / kBoxUnits * font_of(font).width_ratio;
}

// At sizes 1 to 4 the small font's strokes would be too few pixels high: it
// uses a face drawn on whole pixels instead.
bool uses_small_face(int font, int size) {
  return font == SMALL_FONT && size <= kSmallFaceLargestSize && !screen().text.user_size;
}

// One glyph record: a 5-column number, a 3-column count of coordinate pairs
// (the left and right bounds included), then the pairs; " R" lifts the pen.
// Long records may continue on the next lines.
bool parse_jhf(std::istream& in, std::vector<Glyph>* glyphs) {
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.find_first_not_of(' ') == std::string::npos) {
      continue;
    }
    if (line.size() < 10) {
      return false;
    }
    int pairs = 0;
    try {
      pairs = std::stoi(line.substr(5, 3));
    } catch (...) {
      return false;
    }
    std::string data = line.substr(8);
    while (static_cast<int>(data.size()) < 2 * pairs && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      data += line;
    }
    if (pairs < 1 || static_cast<int>(data.size()) < 2 * pairs) {
      return false;
    }
    Glyph glyph;
    glyph.left = data[0] - 'R';
    glyph.right = data[1] - 'R';
    std::vector<Point> stroke;
    for (int i = 1; i < pairs; ++i) {
      const char cx = data[static_cast<std::size_t>(2 * i)];
      const char cy = data[static_cast<std::size_t>(2 * i + 1)];
      if (cx == ' ' && cy == 'R') {
        if (!stroke.empty()) {
          glyph.strokes.push_back(std::move(stroke));
        }
        stroke.clear();
        continue;
      }
      stroke.push_back({cx - 'R', cy - 'R'});
    }
    if (!stroke.empty()) {
      glyph.strokes.push_back(std::move(stroke));
    }
    glyphs->push_back(std::move(glyph));
  }
  return !glyphs->empty();
}

const Glyph* glyph_for(const StrokeFont& font, unsigned char code) {
  const int index = code - kFirstCode;
  if (index < 0 || index >= static_cast<int>(font.glyphs.size())) {
    return nullptr;
  }
  return &font.glyphs[static_cast<std::size_t>(index)];
}

// Characters the font lacks take the space's width and draw nothing.
int advance_of(const StrokeFont& font, unsigned char code) {
  const Glyph* glyph = glyph_for(font, code);
  if (glyph == nullptr) {
    glyph = glyph_for(font, ' ');
  }
  return glyph ? glyph->right - glyph->left : 0;
}

// The data directory of an installed program, found from where its executable
// lies, so an installation moved to another prefix still finds its fonts.
std::string data_directory_beside_program() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) {
    return {};
  }
  path[length] = '\0';
  std::string program(path);
  const std::size_t slash = program.rfind('/');
  if (slash == std::string::npos) {
    return {};
  }
  return program.substr(0, slash + 1) + ZORBEL_DATA_FROM_BIN;
}

std::vector<std::string> default_directories() {
  std::vector<std::string> dirs;
  if (std::string beside = data_directory_beside_program(); !beside.empty()) {
    dirs.push_back(std::move(beside));
  }
  if (*ZORBEL_DATA_DIR) {
    dirs.emplace_back(ZORBEL_DATA_DIR);
  }
  dirs.emplace_back(ZORBEL_HERSHEY_DIR);
  return dirs;
}

std::vector<std::string>& font_directories() {
  static std::vector<std::string> dirs = default_directories();
  return dirs;
}

}  // namespace

void reset_stroke_fonts() {
  for (StrokeFont& f : fonts) {
    f.loaded = false;
    f.glyphs.clear();
  }
  font_directories() = default_directories();
}

// Looked for in the initgraph path (the current directory when it is empty),
// then in the font directories.
int load_stroke_font(int font) {
  StrokeFont& f = font_of(font);
  if (f.loaded) {
    return grOk;
  }
  const std::string& first = screen().driver_path;
  std::vector<std::string> dirs{first.empty() ? std::string(".") : first};
  dirs.insert(dirs.end(), font_directories().begin(), font_directories().end());
  for (const std::string& dir : dirs) {
    std::ifstream in(dir + "/" + f.file);
    if (!in) {
      continue;
    }
    std::vector<Glyph> glyphs;
    if (!parse_jhf(in, &glyphs)) {
      return grInvalidFont;
    }
    f.glyphs = std::move(glyphs);
    f.loaded = true;
    return grOk;
  }
  return grFontNotFound;
}

int stroke_text_width(int font, const char* text, int size) {
  if (uses_small_face(font, size)) {
    return small_face_text_width(text);
  }
  const StrokeFont& f = font_of(font);
  long units = 0;
  for (const char* c = text; *c; ++c) {
    units += advance_of(f, static_cast<unsigned char>(*c));
  }
  return static_cast<int>(std::lround(units * width_scale_of(font, size)));
}

int stroke_text_height(int font, int size) {
  return static_cast<int>(std::lround(kBoxUnits * scale_of(font, size)));
}

// Vertical text is turned a quarter turn counter-clockwise: the glyphs'
// x runs up from the box's bottom and their y runs to the right.
namespace {

// std::lround (halves away from zero) without the call into the C library,
// which dominates a glyph's cost: for 0.5 <= m < 2^52, m + 0.5 is exact or
// rounds within the same integer, and smaller magnitudes round to 0.
inline std::int64_t nearest(double v) {
  const double magnitude = v < 0 ? -v : v;
  if (!(magnitude < 0x1p52)) {
    return std::lround(v);  // whole already, or not a number
  }
  const std::int64_t r = magnitude < 0.5 ? 0 : static_cast<std::int64_t>(magnitude + 0.5);
  return v < 0 ? -r : r;
}

// nearest(v * factor) for the whole numbers v in [first, first + count),
// looked up: a string's points take a few dozen values each way, used over
// and over.
class RoundedMultiples {
 public:
  RoundedMultiples(double factor, long first, long count) : factor_(factor), first_(first) {
    values_.resize(static_cast<std::size_t>(count));
    for (long v = 0; v < count; ++v) {
      values_[static_cast<std::size_t>(v)] = nearest(static_cast<double>(first + v) * factor);
    }
  }
  std::int64_t operator()(long v) const {
    const long at = v - first_;
    if (at >= 0 && at < static_cast<long>(values_.size())) {
      return values_[static_cast<std::size_t>(at)];
    }
    return nearest(static_cast<double>(v) * factor_);
  }

 private:
  double factor_;
  long first_;
  std::vector<std::int64_t> values_;
};

template <typename StrokeOut>
void stroke_text_polylines(int font, const char* text, const TextBox& box, int size, bool vertical,
                           const StrokeOut& stroke_out) {
  const StrokeFont& f = font_of(font);
  long units = 0;  // the string's length in font units, for the table along it
  for (const char* c = text; *c; ++c) {
    units += advance_of(f, static_cast<unsigned char>(*c));
  }
  constexpr long kSpare = 16;  // points a little outside a glyph's bounds
  const RoundedMultiples along_of(width_scale_of(font, size), -kSpare, units + 2 * kSpare);
  const RoundedMultiples across_of(scale_of(font, size), -kSpare, kBoxUnits + 2 * kSpare);
  long pen = 0;  // font units along the string
  for (const char* c = text; *c; ++c) {
    const auto code = static_cast<unsigned char>(*c);
    const Glyph* glyph = glyph_for(f, code);
    if (glyph != nullptr) {
      auto place = [&](const Point& p) {
        const std::int64_t along = along_of(pen + p.x - glyph->left);
        const std::int64_t across = across_of(p.y - kBoxTop);
        if (vertical) {
          return ScreenPoint{box.left + across, box.top + box.height - 1 - along};
        }
        return ScreenPoint{box.left + along, box.top + across};
      };
      for (const std::vector<Point>& stroke : glyph->strokes) {
        stroke_out(stroke, place);
      }
    }
    pen += advance_of(f, code);
  }
}

}  // namespace

void stroke_text_shapes(int font, const char* text, const TextBox& box, int size, bool vertical,
                        const std::function<void(const std::vector<ScreenPoint>&)>& stroke_out,
                        const std::function<void(std::int64_t x, std::int64_t y)>& pixel_out) {
  if (uses_small_face(font, size)) {
    small_face_text_pixels(text, box, vertical, pixel_out);
    return;
  }
  std::vector<ScreenPoint> placed;
  stroke_text_polylines(font, text, box, size, vertical,
                        [&](const std::vector<Point>& stroke, const auto& place) {
                          placed.clear();
                          for (const Point& p : stroke) {
                            placed.push_back(place(p));
                          }
                          stroke_out(placed);
                        });
}

void draw_stroke_text(const ClipRect& clip, int font, const char* text, const TextBox& box,
                      int size, bool vertical, int colour) {
  if (uses_small_face(font, size)) {
    draw_small_face_text(clip, text, box, vertical, colour);
    return;
  }
  stroke_text_polylines(font, text, box, size, vertical,
                        [&](const std::vector<Point>& stroke, const auto& place) {
                          ScreenPoint from = place(stroke[0]);
                          if (stroke.size() == 1) {
                            plot(clip, from.x, from.y, colour);
                          }
                          for (std::size_t i = 1; i < stroke.size(); ++i) {
                            const ScreenPoint to = place(stroke[i]);
                            draw_line_screen(clip, from.x, from.y, to.x, to.y, colour);
                            from = to;
                          }
                        });
}

}  // namespace bgi::detail

namespace bgi {

void set_font_directories(const std::vector<std::string>& directories) {
  detail::font_directories() = directories;
}

}  // namespace bgi
