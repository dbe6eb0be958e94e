#include "render/svg_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "render/svg_document.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/record_fields.h"
#include "vector/renderer.h"

namespace zorbel::render {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Path points go through pixel centres.
double centre(int64_t v) {
  return static_cast<double>(v) + 0.5;
}

// The angles from start to end as the graphics library reads them: start in
// [0, 360), a span of 0 to 360, ends a whole turn apart giving the whole turn.
struct Angles {
  double start, span;
};

Angles angles_of(int stangle, int endangle) {
  const int64_t st = ((int64_t{stangle} % 360) + 360) % 360;
  const int64_t en = ((int64_t{endangle} % 360) + 360) % 360;
  int64_t span = ((en - st) % 360 + 360) % 360;
  if (span == 0 && stangle != endangle) {
    span = 360;
  }
  return {static_cast<double>(st), static_cast<double>(span)};
}

double radians(double degrees) {
  return degrees * kPi / 180;
}

// The fill style a call of setfillstyle(pattern, colour) leaves: a pattern
// the library refuses keeps the style in force.
FillStyle fill_after_setfillstyle(int pattern, int colour) {
  FillStyle fill;
  const bool accepted = pattern >= bgi::EMPTY_FILL && pattern <= bgi::USER_FILL;
  const int style = accepted ? pattern : bgi::getfillpattern_style();
  fill.bits = bgi::fill_pattern_bits(style);
  fill.colour = accepted ? (colour & 15) : bgi::getfillcolor();
  fill.background = bgi::getbkcolor();
  return fill;
}

// Into the same storage each time: a fresh screen-sized block would come
// from the system, page by page.
void copy_screen(std::vector<uint8_t>* to) {
  const uint8_t* pixels = bgi::screen_pixels();
  to->assign(pixels, pixels + bgi::kScreenWidth * bgi::kScreenHeight);
}

const uint8_t* row_at(const uint8_t* pixels, int y) {
  return pixels + static_cast<size_t>(y) * bgi::kScreenWidth;
}

bool row_differs(const uint8_t* now, const uint8_t* before, int y) {
  return std::memcmp(row_at(now, y), row_at(before, y), bgi::kScreenWidth) != 0;
}

// The first and the last column where two rows differ (they do somewhere),
// eight bytes at a time.
std::pair<int, int> differing_columns(const uint8_t* a, const uint8_t* b) {
  constexpr int kWord = 8;
  static_assert(bgi::kScreenWidth % kWord == 0);
  auto word_differs = [&](int x) {
    uint64_t u, v;
    std::memcpy(&u, a + x, kWord);
    std::memcpy(&v, b + x, kWord);
    return u != v;
  };
  int first = 0;
  while (!word_differs(first)) {
    first += kWord;
  }
  while (a[first] == b[first]) {
    ++first;
  }
  int last = bgi::kScreenWidth - kWord;
  while (!word_differs(last)) {
    last -= kWord;
  }
  last += kWord - 1;
  while (a[last] == b[last]) {
    --last;
  }
  return {first, last};
}

// Follows a replay of the drawing: each record as shapes, taken before it is
// drawn; a flood fill and the grid as the pixels their drawing changed.
class DrawingToSvg : public ViewObserver {
 public:
  DrawingToSvg(int scale, bool with_grid)
      : svg_(scale), top_(bgi::getmaxcolor()), with_grid_(with_grid) {
    copy_screen(&before_);
  }

  void after_grid(const zorbel::Drawing& d) override {
    if (with_grid_) {
      changed_pixels(before_);
    }
  }

  void before_record(const zorbel::Drawing& d, const comando_rec& r) override {
    d_ = &d;
    if (r.linea[0] == kFloodFill) {
      copy_screen(&before_);
    } else {
      shapes_of(r);
    }
  }

  void after_record(const zorbel::Drawing& d, const comando_rec& r) override {
    if (r.linea[0] == kFloodFill) {
      changed_pixels(before_);
    }
  }

  std::string text() const { return svg_.text(); }

 private:
  // What draw_record is about to draw for `r`, as shapes.
  void shapes_of(const comando_rec& r) {
    switch (r.linea[0]) {
      case 'n': {
        PathData path;
        path.move_to(centre(x_pos(*d_, d_->x)), centre(y_pos(*d_, d_->y)))
            .line_to(centre(x_pos(*d_, r.x1)), centre(y_pos(*d_, r.y1)));
        svg_.outline(path, top_);
        break;
      }
      case 'l': {
        PathData path;
        path.move_to(centre(x_pos(*d_, r.x1)), centre(y_pos(*d_, r.y1)))
            .line_to(centre(x_pos(*d_, r.x2)), centre(y_pos(*d_, r.y2)));
        svg_.outline(path, top_);
        break;
      }
      case 'c':
        elliptic_arc(x_pos(*d_, r.x1), y_pos(*d_, r.y1), 0, 360, lung(*d_, r.raggio),
                     lung(*d_, r.raggio));
        break;
      case 'e': {
        const Radii radii = ellipse_radii_of(r);
        elliptic_arc(x_pos(*d_, r.x1), y_pos(*d_, r.y1), r.pangolo, r.fangolo, lung(*d_, radii.x),
                     lung(*d_, radii.y));
        break;
      }
      case 'a':
        elliptic_arc(x_pos(*d_, r.x1), y_pos(*d_, r.y1), r.pangolo, r.fangolo, lung(*d_, r.raggio),
                     lung(*d_, r.raggio));
        break;
      case 'g':
        pie_slice(r);
        break;
      case 'h':
        bar(r);
        break;
      case 'x':
        text(r);
        break;
      case 'X': {
        PathData path;
        path.move_to(centre(x_pos(*d_, r.x1)), centre(y_pos(*d_, r.y1)))
            .cubic_to(centre(x_pos(*d_, r.x2)), centre(y_pos(*d_, r.y2)),
                      centre(x_pos(*d_, r.pangolo)), centre(y_pos(*d_, r.fangolo)),
                      centre(x_pos(*d_, r.raggio)), centre(y_pos(*d_, r.curv)));
        svg_.outline(path, 15);
        break;
      }
      default:
        break;
    }
  }

  // The pixels that differ from `before` (the screen before a flood fill or
  // the grid), as a picture of their bounding box, transparent elsewhere.
  void changed_pixels(const std::vector<uint8_t>& before) {
    const uint8_t* now = bgi::screen_pixels();
    int top = 0;
    while (top < bgi::kScreenHeight && !row_differs(now, before.data(), top)) {
      ++top;
    }
    if (top == bgi::kScreenHeight) {
      return;
    }
    int bottom = bgi::kScreenHeight - 1;
    while (!row_differs(now, before.data(), bottom)) {
      --bottom;
    }
    int left = bgi::kScreenWidth, right = -1;
    for (int py = top; py <= bottom; ++py) {
      if (row_differs(now, before.data(), py)) {
        const auto [first, last] = differing_columns(row_at(now, py), row_at(before.data(), py));
        left = std::min(left, first);
        right = std::max(right, last);
      }
    }
    bgi::IndexedImage image;
    image.width = right - left + 1;
    image.height = bottom - top + 1;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    // First the changed pixels' colour numbers with kUnchanged elsewhere,
    // then each number made an index into a palette of the colours that
    // occur and a transparent entry: a fill's few colours and the clear one
    // fit four bits a pixel, half the bytes to pack.
    constexpr uint8_t kUnchanged = 0xFF;
    bool occurs[bgi::kColours] = {};
    uint8_t* out = image.pixels.data();
    for (int py = top; py <= bottom; ++py, out += image.width) {
      const uint8_t* is = row_at(now, py) + left;
      const uint8_t* was = row_at(before.data(), py) + left;
      for (int i = 0; i < image.width; ++i) {
        out[i] = is[i] != was[i] ? is[i] : kUnchanged;
      }
    }
    for (const uint8_t p : image.pixels) {
      if (p != kUnchanged) {
        occurs[p & 15] = true;
      }
    }
    uint8_t index_of[256] = {};
    for (int c = 0; c < bgi::kColours; ++c) {
      if (occurs[c]) {
        index_of[c] = static_cast<uint8_t>(image.palette.size());
        image.palette.push_back(bgi::palette()[static_cast<size_t>(c)]);
      }
    }
    const auto clear = static_cast<uint8_t>(image.palette.size());
    image.palette.push_back({0, 0, 0});
    image.transparent = {clear};
    index_of[kUnchanged] = clear;
    for (uint8_t& p : image.pixels) {
      p = index_of[p];
    }
    svg_.picture(image, left, top);
  }

  void elliptic_arc(int64_t cx, int64_t cy, int stangle, int endangle, int64_t rx, int64_t ry) {
    if (rx < 0 || ry < 0) {
      return;
    }
    const Angles a = angles_of(stangle, endangle);
    PathData path;
    if (a.span >= 360 && (rx == 0 || ry == 0)) {
      path.move_to(centre(cx - rx), centre(cy - ry)).line_to(centre(cx + rx), centre(cy + ry));
    } else if (a.span >= 360) {
      // Two half turns: one arc cannot end where it starts.
      path.move_to(centre(cx + rx), centre(cy))
          .arc_to(static_cast<double>(rx), static_cast<double>(ry), false, centre(cx - rx),
                  centre(cy))
          .arc_to(static_cast<double>(rx), static_cast<double>(ry), false, centre(cx + rx),
                  centre(cy))
          .close();
    } else if (a.span > 0) {
      arc_path(path, cx, cy, a, static_cast<double>(rx), static_cast<double>(ry), true);
    }
    svg_.outline(path, top_);
  }

  // The arc from the start angle to the end angle; `move` starts a new path
  // at its first point (else a line goes there).
  static void arc_path(PathData& path, int64_t cx, int64_t cy, const Angles& a, double rx,
                       double ry, bool move) {
    const double s = radians(a.start);
    const double e = radians(a.start + a.span);
    const double sx = centre(cx) + rx * std::cos(s), sy = centre(cy) - ry * std::sin(s);
    const double ex = centre(cx) + rx * std::cos(e), ey = centre(cy) - ry * std::sin(e);
    if (move) {
      path.move_to(sx, sy);
    } else {
      path.line_to(sx, sy);
    }
    path.arc_to(rx, ry, a.span > 180, ex, ey);
  }

  // The sector filled (its pixels reach half a pixel past the radius), then
  // the arc and, short of a whole turn, the radii to its ends.
  void pie_slice(const comando_rec& r) {
    const FillFields fields = fill_of(r);
    const FillStyle fill = fill_after_setfillstyle(fields.pattern, fields.colour);
    const int64_t cx = x_pos(*d_, r.x1), cy = y_pos(*d_, r.y1), radius = lung(*d_, r.raggio);
    if (radius < 0) {
      return;
    }
    const Angles a = angles_of(r.pangolo, r.fangolo);
    const double reach = static_cast<double>(radius) + 0.5;
    PathData area;
    if (a.span >= 360) {
      area.move_to(centre(cx) + reach, centre(cy))
          .arc_to(reach, reach, false, centre(cx) - reach, centre(cy))
          .arc_to(reach, reach, false, centre(cx) + reach, centre(cy))
          .close();
    } else {
      area.move_to(centre(cx), centre(cy));
      arc_path(area, cx, cy, a, reach, reach, false);
      area.close();
    }
    svg_.filled(area, fill);
    elliptic_arc(cx, cy, r.pangolo, r.fangolo, radius, radius);
    if (a.span < 360) {
      PathData radii;
      for (const double angle : {a.start, a.start + a.span}) {
        const double t = radians(angle);
        const auto end_x = cx + std::lround(static_cast<double>(radius) * std::cos(t));
        const auto end_y = cy - std::lround(static_cast<double>(radius) * std::sin(t));
        radii.move_to(centre(cx), centre(cy)).line_to(centre(end_x), centre(end_y));
      }
      svg_.outline(radii, top_);
    }
  }

  // The front face filled and outlined; the depth up and to the right.
  void bar(const comando_rec& r) {
    const FillFields fields = fill_of(r);
    const FillStyle fill = fill_after_setfillstyle(fields.pattern, fields.colour);
    int64_t left = x_pos(*d_, r.x1), top = y_pos(*d_, r.y1), right = x_pos(*d_, r.x2),
            bottom = y_pos(*d_, r.y2);
    if (left > right) {
      std::swap(left, right);
    }
    if (top > bottom) {
      std::swap(top, bottom);
    }
    const int64_t d = lung(*d_, bar_depth_of(r));
    PathData face;
    face.move_to(static_cast<double>(left), static_cast<double>(top))
        .line_to(static_cast<double>(right + 1), static_cast<double>(top))
        .line_to(static_cast<double>(right + 1), static_cast<double>(bottom + 1))
        .line_to(static_cast<double>(left), static_cast<double>(bottom + 1))
        .close();
    svg_.filled(face, fill);
    PathData edges;
    edges.move_to(centre(left), centre(top))
        .line_to(centre(right), centre(top))
        .line_to(centre(right), centre(bottom))
        .line_to(centre(left), centre(bottom))
        .close();
    if (d != 0) {
      edges.move_to(centre(right), centre(bottom))
          .line_to(centre(right + d), centre(bottom - d))
          .line_to(centre(right + d), centre(top - d))
          .line_to(centre(left + d), centre(top - d))
          .line_to(centre(left), centre(top))
          .move_to(centre(right), centre(top))
          .line_to(centre(right + d), centre(top - d));
    }
    svg_.outline(edges, top_);
  }

  void text(const comando_rec& r) {
    char shown[sizeof r.text + 1] = {};
    std::memcpy(shown, r.text, sizeof r.text);
    const TextFields t = text_of(r);
    bgi::settextstyle(t.font, t.direction, t.size);
    bgi::settextjustify(bgi::CENTER_TEXT, 1);
    const bgi::TextShapes shapes =
        bgi::text_shapes(x_pos(*d_, t.centre_x), y_pos(*d_, t.centre_y), shown);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
    PathData strokes;
    PathData dots;
    for (const std::vector<bgi::ScreenPoint>& stroke : shapes.strokes) {
      if (stroke.size() == 1) {
        dots.square(stroke[0].x, stroke[0].y, 1);
        continue;
      }
      strokes.move_to(centre(stroke[0].x), centre(stroke[0].y));
      for (size_t k = 1; k < stroke.size(); ++k) {
        strokes.line_to(centre(stroke[k].x), centre(stroke[k].y));
      }
    }
    for (const bgi::ScreenPoint& corner : shapes.squares) {
      dots.square(corner.x, corner.y, shapes.square_side);
    }
    svg_.outline(strokes, top_);
    FillStyle solid;
    solid.bits.fill(0xFF);
    solid.colour = top_;
    svg_.filled(dots, solid);
  }

  SvgDocument svg_;
  int top_;
  bool with_grid_;
  std::vector<uint8_t> before_;  // the screen before the grid, then before a flood fill
  const zorbel::Drawing* d_ = nullptr;
};

}  // namespace

std::string svg_drawing(const Drawing& file_drawing, bool with_grid, int scale) {
  zorbel::Drawing d = as_drawing(file_drawing, with_grid);
  clear_page();
  DrawingToSvg svg(scale, with_grid);
  rinfresca(d, &svg);
  return svg.text();
}

}  // namespace zorbel::render
