#include "editing/bezier_curves.h"

#include "vector/drawing.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

// The preview is plotted coarsely (201 points) so that a drag redraws quickly;
// the placed curve uses the renderer's fine step.
constexpr double kPreviewStep = 0.005;
constexpr int kCurveColour = 15;

enum { kP0, kP1, kP2, kP3 };

void plot_preview(const HandleFigure& f, int colour) {
  const HandlePoint* p = f.point;
  bezier_curv(p[kP0].x, p[kP0].y, p[kP1].x, p[kP1].y, p[kP2].x, p[kP2].y, p[kP3].x, p[kP3].y,
              colour, kPreviewStep);
}

// The first frame is the curve's own colour, whatever colour is set.
void plot_first_preview(const HandleFigure& f, int) {
  plot_preview(f, kCurveColour);
}

void store_points(const HandleFigure& f, comando_rec& r) {
  r.x1 = f.point[kP0].x;
  r.y1 = f.point[kP0].y;
  r.x2 = f.point[kP1].x;
  r.y2 = f.point[kP1].y;
  r.pangolo = f.point[kP2].x;
  r.fangolo = f.point[kP2].y;
  r.raggio = f.point[kP3].x;
  r.curv = f.point[kP3].y;
}

}  // namespace

void CURVA(int16_t opt, int16_t pos) {
  HandleFigure f{};
  f.count = 4;
  if (opt == 1) {
    const comando_rec& r = drawing.comando[pos];
    f.point[kP0] = {r.x1, r.y1};
    f.point[kP1] = {r.x2, r.y2};
    f.point[kP2] = {r.pangolo, r.fangolo};
    f.point[kP3] = {r.raggio, r.curv};
  } else {
    f.point[kP0] = {static_cast<int16_t>(midx - 100), midy};
    f.point[kP1] = {static_cast<int16_t>(midx - 50), static_cast<int16_t>(midy - 100)};
    f.point[kP2] = {static_cast<int16_t>(midx + 50), static_cast<int16_t>(midy - 100)};
    f.point[kP3] = {static_cast<int16_t>(midx + 100), midy};
  }
  f.rule[kP0] = {Follow::x, nullptr, move_to_cursor<kP0>, nullptr};
  f.rule[kP1] = {Follow::x, nullptr, move_to_cursor<kP1>, nullptr};
  f.rule[kP2] = {Follow::x, nullptr, move_to_cursor<kP2>, nullptr};
  f.rule[kP3] = {Follow::x, nullptr, move_to_cursor<kP3>, nullptr};
  f.draw = plot_preview;
  f.first_draw = plot_first_preview;
  f.store = store_points;
  f.kind = 'X';
  run_handles(f, opt, pos);
}

}  // namespace zorbel
