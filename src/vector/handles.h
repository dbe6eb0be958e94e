// The handle protocol: a figure shaped with the mouse through small square
// handles, dragged with the left button (the drag ends on the right button)
// and confirmed by any key, which is consumed. There is no cancel.
//
// A command describes its figure and hands it over:
//
//   enum { kCentre, kRadius };
//   HandleFigure f{};
//   f.count = 2;
//   f.point[kCentre] = {midx, midy};
//   f.point[kRadius] = {static_cast<int16_t>(midx + 100), midy};
//   f.rule[kCentre] = {Follow::x, confine_to_drawing_area, move_centre, nullptr};
//   f.rule[kRadius] = {Follow::x, confine_to_radius_row, move_radius, nullptr};
//   f.draw = draw_circle;          // a frame, in the colour already set
//   f.store = store_circle;        // point[] -> fields of the target record
//   f.kind = 'c';                 // the stored record is drawn as a "c" record
//   run_handles(f, opt, pos);
//
// with callbacks such as
//   void move_centre(HandleFigure& f, int16_t mx, int16_t my) {
//     f.point[kCentre] = {mx, my};
//     f.point[kRadius].y = my;
//   }
// Captureless lambdas work as well. opt == 1 edits record `pos` in place
// (cleared screen replayed with view, cont unchanged); any other opt fills
// the pending record comando[cont] and counts it.
//
// A figure that is itself the pointer (a text placed with the mouse) sets
// f.shaping = Shaping::pointer: it has no squares, handle 0 follows the
// cursor at once, and the right button that ends that drag confirms it.
#pragma once

#include <cstdint>

#include "vector/object_table.h"

namespace zorbel {

inline constexpr int kMaxHandles = 4;
inline constexpr int16_t kHandleSize = 5;    // half the side of a handle square
inline constexpr int16_t kHandleColour = 1;  // handles are drawn in 1, erased in 0

struct HandlePoint {
  int16_t x;
  int16_t y;
};

struct HandleFigure;

enum class Shaping : uint8_t {
  // Squares grabbed with the left button, each drag ended by the right one;
  // any key confirms the figure and is consumed.
  handles,
  // No squares and no first frame: handle 0 is dragged from the start (the
  // first erase happens at its starting point), and the right button that
  // ends the drag confirms; no key is read.
  pointer,
};

// Which cursor coordinate, once it differs from the grabbed handle's, makes
// a drag step: X for most handles, Y for one that moves only vertically.
enum class Follow : uint8_t { x, y };

struct HandleRule {
  Follow follow = Follow::x;
  // Called when the handle is grabbed (after the cursor is hidden), usually
  // to confine the cursor; nullptr keeps the confinement in effect.
  void (*grab)(HandleFigure& f) = nullptr;
  // One drag step: moves the handle point(s) for the cursor at (mx, my).
  void (*step)(HandleFigure& f, int16_t mx, int16_t my) = nullptr;
  // Called when the drag ends (nullptr: nothing, the confinement stays).
  void (*release)(HandleFigure& f) = nullptr;
};

struct HandleFigure {
  Shaping shaping = Shaping::handles;
  int count = 0;  // handles in use, tested in index order
  HandlePoint point[kMaxHandles] = {};
  HandleRule rule[kMaxHandles] = {};
  // Draws one frame of the figure from point[] in `colour`, which is also the
  // drawing colour when it is called (getmaxcolor(), or 0 when erasing).
  void (*draw)(const HandleFigure& f, int colour) = nullptr;
  // The very first frame, when it differs from draw (nullptr: draw).
  void (*first_draw)(const HandleFigure& f, int colour) = nullptr;
  // Writes the figure's fields into the target record.
  void (*store)(const HandleFigure& f, comando_rec& target) = nullptr;
  // The kind of record the figure makes: the stored record is drawn as
  // draw_record draws one of this kind.
  char kind = 0;
  // Draws the stored record instead, when set; the highest colour is set.
  void (*final_draw)(const comando_rec& target) = nullptr;
  // Called on every pass of the main loop right after the cursor is shown.
  void (*each_pass)(HandleFigure& f) = nullptr;
  // Called once after the refusal test, before the first frame, e.g. for
  // prompts that fill the target record.
  void (*prepare)(HandleFigure& f) = nullptr;
  // The record being shaped, set by run_handles before prepare: comando[pos]
  // when editing, else the pending record. For figures drawn from the
  // record's other fields.
  comando_rec* target = nullptr;
};

// A step rule that puts handle K on the cursor.
template <int K>
void move_to_cursor(HandleFigure& f, int16_t mx, int16_t my) {
  f.point[K] = {mx, my};
}

// The whole protocol: the refusal, the first frame, the main loop, the drags
// and the confirmation. Returns false when it refused (message 1 shown,
// nothing drawn or stored).
bool run_handles(HandleFigure& f, int16_t opt, int16_t pos);

// True (after errore(kOnlyWithoutGrid)) when the grid is shown and fast design is off.
bool refused_with_grid();

// The square around (hx, hy) in `colour`, which stays the drawing colour.
void draw_handle(int16_t hx, int16_t hy, int16_t colour);

// hx - 5 < X < hx + 5 and hy - 5 < Y < hy + 5, the cursor read afresh for
// each comparison.
bool cursor_on_handle(int16_t hx, int16_t hy);

// Confines the cursor to the drawing area between the menu bar and the status
// bar, (0, 16)-(maxx, maxy - 20). Usable as a grab or release rule.
void confine_to_drawing_area(HandleFigure& f);
void confine_to_drawing_area();

}  // namespace zorbel
