#include "vector/renderer.h"

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"

namespace zorbel {

void draw_record(const comando_rec& r) {
  const int top = bgi::getmaxcolor();
  bgi::setcolor(top);
  switch (r.linea[0]) {
    case 'm':
      bgi::moveto(x_pos(r.x1), y_pos(r.y1));
      drawing.x = r.x1;
      drawing.y = r.y1;
      break;
    case 'n':
      bgi::moveto(x_pos(drawing.x), y_pos(drawing.y));
      bgi::lineto(x_pos(r.x1), y_pos(r.y1));
      drawing.x = r.x1;
      drawing.y = r.y1;
      break;
    case 'x':
      draw_text(r, x_pos(r.x2), y_pos(r.y2));
      break;
    case 'l':
      bgi::line(x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2));
      break;
    case 'c':
      bgi::circle(x_pos(r.x1), y_pos(r.y1), lung(r.raggio));
      break;
    case 'e':
      bgi::ellipse(x_pos(r.x1), y_pos(r.y1), r.pangolo, r.fangolo, lung(r.x2), lung(r.y2));
      break;
    case 'a':
      bgi::arc(x_pos(r.x1), y_pos(r.y1), r.pangolo, r.fangolo, lung(r.raggio));
      break;
    case 'g':
      bgi::setfillstyle(r.x2, r.y2);
      bgi::pieslice(x_pos(r.x1), y_pos(r.y1), r.pangolo, r.fangolo, lung(r.raggio));
      bgi::setfillstyle(bgi::EMPTY_FILL, top);
      break;
    case 'h':
      bgi::setfillstyle(r.fangolo, r.raggio);
      bgi::bar3d(x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2), lung(r.pangolo), 1);
      break;
    case 'w':
      bgi::setfillstyle(r.y2, r.x2);
      bgi::floodfill(x_pos(r.x1), y_pos(r.y1), top);
      break;
    case 'X':
      bezier_curv(x_pos(r.x1), y_pos(r.y1), x_pos(r.x2), y_pos(r.y2), x_pos(r.pangolo),
                  y_pos(r.fangolo), x_pos(r.raggio), y_pos(r.curv), 15, kBezierStep);
      break;
    default:
      break;
  }
}

void draw_text(const comando_rec& r, int16_t px, int16_t py) {
  char shown[sizeof r.text + 1] = {};
  for (size_t c = 0; c < sizeof r.text && r.text[c] != '\0'; ++c) {
    shown[c] = r.text[c];
  }
  bgi::settextstyle(r.x1, r.y1, r.pangolo);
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

void view() {
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  // Every replay starts from the pen's home, as the drawing was made, so the
  // first "n" record does not depend on where the last command left the pen.
  drawing.x = 0;
  drawing.y = 0;
  for (int16_t k = 0; k < drawing.cont && k < kRecordCount; ++k) {
    draw_record(drawing.comando[k]);
  }
}

void rinfresca() {
  grids();
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  view();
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
