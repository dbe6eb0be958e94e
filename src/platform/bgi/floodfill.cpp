// Flood fill: the 4-connected region around a seed, up to the border colour
// and the clip, painted with the fill style.
#include <algorithm>
#include <new>
#include <vector>

#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

namespace {

// Pixels already taken into the region are marked with the number of the
// current fill, so the mask never needs clearing between fills. Painting may
// write the border colour or leave a pixel as it was; the mark, not the
// pixel, says it is done, so every pixel is visited at most once.
struct VisitedMask {
  std::vector<std::uint32_t> mark = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight, 0);
  std::uint32_t current = 0;

  void next_fill() {
    if (++current == 0) {
      std::fill(mark.begin(), mark.end(), 0);
      current = 1;
    }
  }
};

struct Seed {
  int x, y;
};

}  // namespace

void floodfill(int x, int y, int border) {
  const detail::ClipRect clip = detail::active_clip();
  const std::int64_t sx = detail::to_screen_x(x), sy = detail::to_screen_y(y);
  const auto edge = static_cast<std::uint8_t>(border & 15);
  std::uint8_t* pixels = screen().pixels.data();
  if (!detail::inside(clip, sx, sy) || pixels[sy * kScreenWidth + sx] == edge) {
    return;
  }
  static VisitedMask visited;
  // Each seed pushed is the first pixel of a run found beside a filled span,
  // so the list holds fewer entries than the clip has pixels.
  static std::vector<Seed> work;
  try {
    visited.next_fill();
    work.clear();
    work.reserve(1024);
    work.push_back({static_cast<int>(sx), static_cast<int>(sy)});
  } catch (const std::bad_alloc&) {
    detail::set_result(grNoFloodMem);
    return;
  }
  std::uint32_t* mark = visited.mark.data();
  const std::uint32_t done = visited.current;
  auto open = [&](int px, int py) {
    const std::size_t at =
        static_cast<std::size_t>(py) * kScreenWidth + static_cast<std::size_t>(px);
    return mark[at] != done && pixels[at] != edge;
  };
  // Pushes the start of every open run of row py within [left, right].
  auto scan_row = [&](int py, int left, int right) {
    bool in_run = false;
    for (int px = left; px <= right; ++px) {
      const bool is_open = open(px, py);
      if (is_open && !in_run) {
        work.push_back({px, py});
      }
      in_run = is_open;
    }
  };
  try {
    while (!work.empty()) {
      const Seed seed = work.back();
      work.pop_back();
      if (!open(seed.x, seed.y)) {
        continue;
      }
      int left = seed.x, right = seed.x;
      while (left > clip.left && open(left - 1, seed.y)) {
        --left;
      }
      while (right < clip.right && open(right + 1, seed.y)) {
        ++right;
      }
      std::uint32_t* row_mark = mark + static_cast<std::size_t>(seed.y) * kScreenWidth;
      std::fill(row_mark + left, row_mark + right + 1, done);
      detail::fill_span(seed.y, left, right);
      if (seed.y > clip.top) {
        scan_row(seed.y - 1, left, right);
      }
      if (seed.y < clip.bottom) {
        scan_row(seed.y + 1, left, right);
      }
    }
  } catch (const std::bad_alloc&) {
    detail::set_result(grNoFloodMem);
  }
  detail::mark_changed();
}

}  // namespace bgi
