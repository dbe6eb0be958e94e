// Draws the object table: one object (vista), the whole table in order (view),
// grid then table (rinfresca), and the point-by-point Bezier plot.
#pragma once

#include <cstdint>
#include <functional>

#include "vector/drawing.h"
#include "vector/object_table.h"

namespace zorbel {

// Sees a replay of a drawing: the grid once it is drawn, and each record just
// before and just after it is drawn (the drawing's pen as the record finds
// it, then as it leaves it).
class ViewObserver {
 public:
  virtual ~ViewObserver() = default;
  virtual void after_grid(const Drawing& d) {}
  virtual void before_record(const Drawing& d, const comando_rec& r) {}
  virtual void after_record(const Drawing& d, const comando_rec& r) {}
};

// Draws one record of `d` as its kind (linea[0]) says, in the highest colour,
// on d's grid; "m" and "n" records move d's pen. What view draws for each
// record.
void draw_record(Drawing& d, const comando_rec& r);
void draw_record(const comando_rec& r);  // draw_record(drawing, r)
// What draw_record draws for `r` were it a record of `kind`: the final draw of
// a drawing command, whose pending record may not carry its kind yet.
void draw_record_as(const comando_rec& r, char kind);
// A text record's word centred both ways on the pixel (px, py), in the
// record's font, direction and size and the current colour; the
// justification is left and bottom afterwards. What draw_record draws for an
// "x" record at its converted position.
void draw_text(const comando_rec& r, int16_t px, int16_t py);

// The record with these fields drawn by draw_record.
// Note the parameter order x1, y1, x2, y2 (the record keeps x1, x2, y1, y2).
void vista(char a, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t pangolo, int16_t fangolo,
           int16_t raggio, int16_t curv);
// Replays records 0 .. cont - 1 of `d` over the screen, the pen starting at
// (0, 0); the pen is left where the last "m" or "n" record put it. The
// observer, when given, sees every record.
void view(Drawing& d, ViewObserver* observer = nullptr);
void view();  // view(drawing)
// The grid of `d` (grids), then its table (view).
void rinfresca(Drawing& d, ViewObserver* observer = nullptr);
void rinfresca();  // rinfresca(drawing)

// Control points x0, y0 .. x3, y3 in pixels; t runs from 0 in single precision
// by `passo` while t <= 1, each point plotted with putpixel in colour `col`.
void bezier_curv(double e, double f, double g, double h, double i, double j, double k, double l,
                 int col, double passo);

// The points bezier_curv plots, in order, as truncated pixel coordinates.
void bezier_points(double e, double f, double g, double h, double i, double j, double k, double l,
                   double passo, const std::function<void(int, int)>& plot);

inline constexpr double kBezierStep = 0.0015625;  // 1/640: the renderer's step

}  // namespace zorbel
