// A run followed into the next row when that row holds exactly the same run:
// a straight stretch of corridor, or a rectangle's inside. A corridor of at
// most 14 pixels goes on with one look at 16 pixels a row, which also paints
// it (the "spiral" scene of bench/bgi_floodfill, 3 pixels wide).
#pragma once

#include "platform/bgi/floodfill/byte_vectors.h"
#include "platform/bgi/floodfill/filler.h"
#include "platform/bgi/floodfill/row_scans.h"

namespace bgi::fill {

// Whether [left, right] is exactly a run of available pixels of row y.
inline bool Filler::same_run(int y, int left, int right) const {
  if (whole(y)) {
    return false;
  }
  const std::uint8_t* r = row(y);
  const bool fresh = !touched(y);
  const RowMarks& m = marks_.row[y];
  auto closed = [&](int x) {
    return x < clip_.left || x > clip_.right || r[x] == edge_ || (!fresh && taken_at(m, x));
  };
  return closed(left - 1) && closed(right + 1) && !has_edge(r, left, right, edge_) &&
         (fresh || next_taken(m, left, right) > right);
}

// Follows a run of at most 14 pixels while the next row holds exactly the
// same run: the run and both its neighbours are one look at 16 pixels.
inline void Filler::walk_narrow(Task& task) {
#if defined(ZORBEL_FILL_VECTORS)
  const int left = task.left, right = task.right, from = left - 1, n = right - left + 1;
  if (task.from_left != left || task.from_right != right || n > 14 || left < 1 ||
      from + 16 > kScreenWidth) {
    return;
  }
  const unsigned ends = 1u | (2u << n), inside = ((2u << n) - 1) & ~1u;
  const unsigned beyond_clip =
      (from < clip_.left ? 1u : 0u) | (right >= clip_.right ? 2u << n : 0u);
  const int word = from >> 6, shift = from & 63;
  const bool two_words = shift > 48 && word + 1 < kWords;
  const int first = left >> 6, last = right >> 6;
  const std::uint64_t first_bits = word_range(first, left, right);
  const std::uint64_t last_bits = word_range(last, left, right);
  const Bytes16 edge = splat16(edge_);
  const Bytes16 index = positions16();
  const Bytes16 paint = (index > Bytes16{}) & (index < splat16(n + 1));
  for (int y = task.y + task.dir; row_inside(y) && !whole(y); y += task.dir) {
    std::uint8_t* at = row(y) + from;
    const Bytes16 v = load16(at);
    unsigned closed = bits16(v == edge) | beyond_clip;
    const bool fresh = !touched(y);
    RowMarks& m = marks_.row[y];
    if (!fresh) {
      std::uint64_t taken = m.taken[word] >> shift;
      if (two_words) {
        taken |= m.taken[word + 1] << (64 - shift);
      }
      closed |= static_cast<unsigned>(taken & 0xFFFF);
    }
    if ((closed & ends) != ends || (closed & inside) != 0) {
      return;
    }
    if (fresh) {
      marks(y);
    }
    m.taken[first] |= first_bits;
    m.taken[last] |= last_bits;
    store16(at, select16(paint, load16(painter_.colours_from(y, from)), v));
    task.y = y;
  }
#else
  (void)task;
#endif
}

}  // namespace bgi::fill
