// A run as wide as the screen with nothing behind it left to look at, over
// rows the fill has not reached: the rows ahead up to the first with a border
// pixel are one block of memory, looked at in one pass and painted at
// once (the "open" and "hatch" scenes of bench/bgi_floodfill).
#pragma once

#include <algorithm>

#include "platform/bgi/floodfill/filler.h"
#include "platform/bgi/floodfill/row_scans.h"

namespace bgi::fill {

inline void Filler::take_open_rows(Task& task) {
  int far = task.y;
  while (row_inside(far + task.dir) && !touched(far + task.dir)) {
    far += task.dir;
  }
  if (far == task.y) {
    return;
  }
  const int lo = std::min(task.y + task.dir, far), hi = std::max(task.y + task.dir, far);
  const std::uint8_t* block = row(lo);
  const auto bytes = static_cast<std::size_t>(hi - lo + 1) * kScreenWidth;
  int clear_lo = lo, clear_hi = hi;
  if (task.dir > 0) {
    if (const std::size_t at = find_edge(block, bytes, edge_); at < bytes) {
      clear_hi = lo + static_cast<int>(at / kScreenWidth) - 1;
    }
  } else if (const std::size_t at = find_last_edge(block, bytes, edge_); at < bytes) {
    clear_lo = lo + static_cast<int>(at / kScreenWidth) + 1;
  }
  if (clear_lo > clear_hi) {
    return;
  }
  for (int y = clear_lo; y <= clear_hi; ++y) {
    marks_.stamp[y] = stamp_;
    marks_.whole[y] = stamp_;
  }
  painter_.paint_rows(clear_lo, clear_hi);
  task.y = task.dir > 0 ? clear_hi : clear_lo;
}

}  // namespace bgi::fill
