/*
 * Picks out of a record the fields that hold its fill, text style, radii or depth. Only the fill
 * depends on the kind, and a kind without one gives pattern 0 and colour 0.
 */
#include "vector/record_fields.h"

namespace zorbel {

FillFields fill_of(const comando_rec& r) {
  switch (r.linea[0]) {
    case kPieSlice:
      return {r.x2, r.y2};
    case kBar:
      return {r.fangolo, r.raggio};
    case kFloodFill:
      // The order is reversed here: x2 = 4 and y2 = 1 give pattern 1 in colour 4.
      return {r.y2, r.x2};
    default:
      return {};
  }
}

TextFields text_of(const comando_rec& r) {
  return {r.x1, r.y1, r.pangolo, r.x2, r.y2};
}

Radii ellipse_radii_of(const comando_rec& r) {
  return {r.x2, r.y2};
}

int16_t bar_depth_of(const comando_rec& r) {
  return r.pangolo;
}

}  // namespace zorbel
