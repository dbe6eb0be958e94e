#include "vector/renderer.h"

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/record_fields.h"

namespace zorbel {

void draw_record(Drawing& d, const comando_rec& r) {
  const int top = bgi::getmaxcolor();
  bgi::setcolor(top);
  switch (r.linea[0]) {
    case kPointTo:
      bgi::moveto(x_pos(d, r.x1), y_pos(d, r.y1));
      d.x = r.x1;
      d.y = r.y1;
      break;
    case kLineTo:
      bgi::moveto(x_pos(d, d.x), y_pos(d, d.y));
      bgi::lineto(x_pos(d, r.x1), y_pos(d, r.y1));
      d.x = r.x1;
      d.y = r.y1;
      break;
    case kText: {
      const TextFields t = text_of(r);
      draw_text(r, x_pos(d, t.centre_x), y_pos(d, t.centre_y));
      break;
    }
    case kLine:
      bgi::line(x_pos(d, r.x1), y_pos(d, r.y1), x_pos(d, r.x2), y_pos(d, r.y2));
      break;
    case kCircle:
      bgi::circle(x_pos(d, r.x1), y_pos(d, r.y1), lung(d, r.raggio));
      break;
    case kEllipse: {
      const Radii radii = ellipse_radii_of(r);
      bgi::ellipse(x_pos(d, r.x1), y_pos(d, r.y1), r.pangolo, r.fangolo, lung(d, radii.x),
                   lung(d, radii.y));
      break;
    }
    case kArc:
      bgi::arc(x_pos(d, r.x1), y_pos(d, r.y1), r.pangolo, r.fangolo, lung(d, r.raggio));
      break;
    case kPieSlice: {
      const FillFields f = fill_of(r);
      bgi::setfillstyle(f.pattern, f.colour);
      bgi::pieslice(x_pos(d, r.x1), y_pos(d, r.y1), r.pangolo, r.fangolo, lung(d, r.raggio));
      bgi::setfillstyle(bgi::EMPTY_FILL, top);
      break;
    }
    case kBar: {
      const FillFields f = fill_of(r);
      bgi::setfillstyle(f.pattern, f.colour);
      bgi::bar3d(x_pos(d, r.x1), y_pos(d, r.y1), x_pos(d, r.x2), y_pos(d, r.y2),
                 lung(d, bar_depth_of(r)), 1);
      break;
    }
    case kFloodFill: {
      const FillFields f = fill_of(r);
      bgi::setfillstyle(f.pattern, f.colour);
      bgi::floodfill(x_pos(d, r.x1), y_pos(d, r.y1), top);
      break;
    }
    case kBezier:
      bezier_curv(x_pos(d, r.x1), y_pos(d, r.y1), x_pos(d, r.x2), y_pos(d, r.y2),
                  x_pos(d, r.pangolo), y_pos(d, r.fangolo), x_pos(d, r.raggio), y_pos(d, r.curv),
                  15, kBezierStep);
      break;
    default:
      break;
  }
}

void draw_record(const comando_rec& r) {
  draw_record(drawing, r);
}

void draw_text(const comando_rec& r, int16_t px, int16_t py) {
  char shown[sizeof r.text + 1] = {};
  for (size_t c = 0; c < sizeof r.text && r.text[c] != '\0'; ++c) {
    shown[c] = r.text[c];
  }
  const TextFields t = text_of(r);
  bgi::settextstyle(t.font, t.direction, t.size);
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::outtextxy(px, py, shown);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
}

void draw_record_as(const comando_rec& r, char kind) {
  comando_rec shown = r;
  shown.linea[0] = kind;
  draw_record(shown);
}

void vista(char a, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t pangolo, int16_t fangolo,
           int16_t raggio, int16_t curv) {
  comando_rec r{};
  r.linea[0] = a;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.pangolo = pangolo;
  r.fangolo = fangolo;
  r.raggio = raggio;
  r.curv = curv;
  draw_record(r);
}

void view(Drawing& d, ViewObserver* observer) {
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  // Every replay starts from the pen's home, as the drawing was made, so the
  // first "n" record does not depend on where the last command left the pen.
  d.x = 0;
  d.y = 0;
  for (int16_t k = 0; k < d.cont && k < kRecordCount; ++k) {
    const comando_rec& r = d.comando[k];
    if (observer != nullptr) {
      observer->before_record(d, r);
    }
    draw_record(d, r);
    if (observer != nullptr) {
      observer->after_record(d, r);
    }
  }
}

void view() {
  view(drawing);
}

void rinfresca(Drawing& d, ViewObserver* observer) {
  grids(d);
  if (observer != nullptr) {
    observer->after_grid(d);
  }
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  view(d, observer);
}

void rinfresca() {
  rinfresca(drawing);
}

namespace {

// The terms are evaluated in double from the single-precision t and each
// coordinate is rounded to single precision, as the point formula stores it.
// A template, so that the renderer's plot is inlined into the loop.
template <typename Plot>
void for_bezier_points(double e, double f, double g, double h, double i, double j, double k,
                       double l, double passo, Plot plot) {
  float t = 0.0f;
  while (t <= 1.0f) {
    const double td = t;
    const double u = 1.0 - td;
    const double c0 = u * u * u;
    const double c1 = (u * u) * (3.0 * td);
    const double c2 = (td * td * 3.0) * u;
    const double c3 = td * td * td;
    const float px = static_cast<float>(c0 * e + c1 * g + c2 * i + c3 * k);
    const float py = static_cast<float>(c0 * f + c1 * h + c2 * j + c3 * l);
    plot(static_cast<int>(px), static_cast<int>(py));
    t = static_cast<float>(t + passo);
  }
}

}  // namespace

void bezier_points(double e, double f, double g, double h, double i, double j, double k, double l,
                   double passo, const std::function<void(int, int)>& plot) {
  for_bezier_points(e, f, g, h, i, j, k, l, passo, plot);
}

void bezier_curv(double e, double f, double g, double h, double i, double j, double k, double l,
                 int col, double passo) {
  for_bezier_points(e, f, g, h, i, j, k, l, passo,
                    [col](int px, int py) { bgi::putpixel(px, py, col); });
}

}  // namespace zorbel
