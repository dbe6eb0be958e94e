// What the overloaded fields of a record mean for its kind: one decode, used
// by the renderer and by every writer of a drawing in another form.
#pragma once

#include <cstdint>

#include "vector/object_table.h"

namespace zorbel {

// The record kinds (linea[0]).
inline constexpr char kArc = 'a';
inline constexpr char kCircle = 'c';
inline constexpr char kEllipse = 'e';
inline constexpr char kPieSlice = 'g';
inline constexpr char kBar = 'h';
inline constexpr char kLine = 'l';
inline constexpr char kLineTo = 'n';
inline constexpr char kPointTo = 'm';
inline constexpr char kFloodFill = 'w';
inline constexpr char kText = 'x';
inline constexpr char kBezier = 'X';
inline constexpr char kFree = '*';

// The fill pattern and colour of a pie slice (x2, y2), a bar (fangolo,
// raggio) or a flood fill (y2, x2), as setfillstyle takes them.
struct FillFields {
  int16_t pattern = 0;
  int16_t colour = 0;
};
FillFields fill_of(const comando_rec& r);

// A text record's style as settextstyle takes it (x1, y1, pangolo) and the
// grid point its word is centred on (x2, y2).
struct TextFields {
  int16_t font = 0;
  int16_t direction = 0;
  int16_t size = 0;
  int16_t centre_x = 0;
  int16_t centre_y = 0;
};
TextFields text_of(const comando_rec& r);

// An ellipse's radii (x2, y2), in grid units.
struct Radii {
  int16_t x = 0;
  int16_t y = 0;
};
Radii ellipse_radii_of(const comando_rec& r);

// A bar's depth (pangolo), in grid units.
int16_t bar_depth_of(const comando_rec& r);

}  // namespace zorbel
