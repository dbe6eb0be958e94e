#include "vector/renderer.h"

#include "platform/bgi/bgi.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/pen.h"

namespace zorbel {

void vista(char a, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t pangolo, int16_t fangolo,
           int16_t raggio, int16_t curv) {
  const int top = bgi::getmaxcolor();
  bgi::setcolor(top);
  switch (a) {
    case 'l':
      bgi::line(x_pos(x1), y_pos(y1), x_pos(x2), y_pos(y2));
      break;
    case 'c':
      bgi::circle(x_pos(x1), y_pos(y1), lung(raggio));
      break;
    case 'e':
      bgi::ellipse(x_pos(x1), y_pos(y1), pangolo, fangolo, lung(x2), lung(y2));
      break;
    case 'a':
      bgi::arc(x_pos(x1), y_pos(y1), pangolo, fangolo, lung(raggio));
      break;
    case 'g':
      bgi::setfillstyle(x2, y2);
      bgi::pieslice(x_pos(x1), y_pos(y1), pangolo, fangolo, lung(raggio));
      bgi::setfillstyle(bgi::EMPTY_FILL, top);
      break;
    case 'h':
      bgi::setfillstyle(fangolo, raggio);
      bgi::bar3d(x_pos(x1), y_pos(y1), x_pos(x2), y_pos(y2), lung(pangolo), 1);
      break;
    case 'w':
      bgi::setfillstyle(y2, x2);
      bgi::floodfill(x_pos(x1), y_pos(y1), top);
      break;
    case 'X':
      bezier_curv(x_pos(x1), y_pos(y1), x_pos(x2), y_pos(y2), x_pos(pangolo), y_pos(fangolo),
                  x_pos(raggio), y_pos(curv), 15, kBezierStep);
      break;
    default:
      break;
  }
}

void view() {
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  for (int16_t k = 0; k < cont && k < kRecordCount; ++k) {
    const comando_rec& r = comando[k];
    bgi::setcolor(bgi::getmaxcolor());
    switch (r.linea[0]) {
      case 'm':
        bgi::moveto(x_pos(r.x1), y_pos(r.y1));
        x = r.x1;
        y = r.y1;
        break;
      case 'n':
        bgi::moveto(x_pos(x), y_pos(y));
        bgi::lineto(x_pos(r.x1), y_pos(r.y1));
        x = r.x1;
        y = r.y1;
        break;
      case 'x': {
        char shown[sizeof r.text + 1] = {};
        for (size_t c = 0; c < sizeof r.text && r.text[c] != '\0'; ++c) {
          shown[c] = r.text[c];
        }
        bgi::settextstyle(r.x1, r.y1, r.pangolo);
        bgi::settextjustify(bgi::CENTER_TEXT, 1);
        bgi::outtextxy(x_pos(r.x2), y_pos(r.y2), shown);
        bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
        break;
      }
      default:
        vista(r.linea[0], r.x1, r.y1, r.x2, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv);
        break;
    }
  }
}

void rinfresca() {
  grids();
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  view();
}

void bezier_points(double e, double f, double g, double h, double i, double j, double k, double l,
                   double passo, const std::function<void(int, int)>& plot) {
  // The terms are evaluated in double from the single-precision t and each
  // coordinate is rounded to single precision, as the point formula stores it.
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

void bezier_curv(double e, double f, double g, double h, double i, double j, double k, double l,
                 int col, double passo) {
  bezier_points(e, f, g, h, i, j, k, l, passo,
                [col](int px, int py) { bgi::putpixel(px, py, col); });
}

}  // namespace zorbel
