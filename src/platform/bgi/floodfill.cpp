// Flood fill: the 4-connected region around a seed, up to the border colour
// and the clip, painted with the fill style.
//
// A one-bit-per-pixel mask records the pixels already taken into the region.
// Painting may write the border colour or leave a pixel as it was; the mask,
// not the pixel, says a pixel is done, so every pixel is taken at most once
// and the fill always ends. Runs are found with memchr/memrchr for the border
// and word-wide bit scans for the mask, so an open screen costs a few passes
// over memory.
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

namespace {

constexpr int kWordsPerRow = kScreenWidth / 64;

class VisitedMask {
 public:
  void clear_rows(int top, int bottom) {
    std::fill(bits_.begin() + top * kWordsPerRow, bits_.begin() + (bottom + 1) * kWordsPerRow, 0);
  }

  bool test(int x, int y) const { return (word(x, y) >> (x & 63)) & 1; }

  void set(int y, int left, int right) {
    std::uint64_t* row = &bits_[static_cast<std::size_t>(y * kWordsPerRow)];
    const int first = left >> 6, last = right >> 6;
    const std::uint64_t from_left = ~std::uint64_t{0} << (left & 63);
    const std::uint64_t to_right = ~std::uint64_t{0} >> (63 - (right & 63));
    if (first == last) {
      row[first] |= from_left & to_right;
      return;
    }
    row[first] |= from_left;
    std::fill(row + first + 1, row + last, ~std::uint64_t{0});
    row[last] |= to_right;
  }

  // The first x in [from, limit] whose bit equals `value`, or limit + 1.
  int next(int y, int from, int limit, bool value) const {
    for (int w = from >> 6; w <= limit >> 6; ++w) {
      std::uint64_t bits = bits_[static_cast<std::size_t>(y * kWordsPerRow + w)];
      if (!value) {
        bits = ~bits;
      }
      if (w == from >> 6) {
        bits &= ~std::uint64_t{0} << (from & 63);
      }
      if (bits != 0) {
        return std::min(limit + 1, w * 64 + std::countr_zero(bits));
      }
    }
    return limit + 1;
  }

  // The last x in [limit, from] whose bit is set, or limit - 1.
  int previous_set(int y, int from, int limit) const {
    for (int w = from >> 6; w >= limit >> 6; --w) {
      std::uint64_t bits = bits_[static_cast<std::size_t>(y * kWordsPerRow + w)];
      if (w == from >> 6 && (from & 63) != 63) {
        bits &= (std::uint64_t{1} << ((from & 63) + 1)) - 1;
      }
      if (bits != 0) {
        return std::max(limit - 1, w * 64 + 63 - std::countl_zero(bits));
      }
    }
    return limit - 1;
  }

 private:
  std::uint64_t word(int x, int y) const {
    return bits_[static_cast<std::size_t>(y * kWordsPerRow + (x >> 6))];
  }

  std::vector<std::uint64_t> bits_ = std::vector<std::uint64_t>(kWordsPerRow * kScreenHeight, 0);
};

// A run found beside a filled span: its first pixel, its last, whether it
// may reach further left (only a run that starts where the span does), and
// the span it was found from, whose pixels need no second look.
struct Seed {
  int x, y, end;
  bool extends_left;
  int from_y, from_left, from_right;
};

class Filler {
 public:
  Filler(const detail::ClipRect& clip, std::uint8_t edge, VisitedMask& visited,
         std::vector<Seed>& work)
      : clip_(clip), edge_(edge), visited_(visited), work_(work) {}

  void run(int x, int y) {
    work_.push_back({x, y, run_end(x, y), true, -1, 0, -1});
    while (!work_.empty()) {
      const Seed seed = work_.back();
      work_.pop_back();
      // Runs are always taken whole, so a run with its first pixel taken is
      // taken entirely; its right end cannot have moved.
      if (visited_.test(seed.x, seed.y)) {
        continue;
      }
      const int left = seed.extends_left ? run_start(seed.x, seed.y) : seed.x;
      const int right = seed.end;
      visited_.set(seed.y, left, right);
      detail::fill_span(seed.y, left, right);
      for (const int next_y : {seed.y - 1, seed.y + 1}) {
        if (next_y < clip_.top || next_y > clip_.bottom) {
          continue;
        }
        if (next_y == seed.from_y) {
          push_runs(next_y, left, std::min(right, seed.from_left - 1), seed.y, left, right);
          push_runs(next_y, std::max(left, seed.from_right + 1), right, seed.y, left, right);
        } else {
          push_runs(next_y, left, right, seed.y, left, right);
        }
      }
    }
  }

 private:
  const std::uint8_t* row(int y) const {
    return pixels_ + static_cast<std::size_t>(y) * kScreenWidth;
  }

  // The last open pixel of the run through (x, y), going right.
  int run_end(int x, int y) const {
    const std::uint8_t* r = row(y);
    const void* border = std::memchr(r + x, edge_, static_cast<std::size_t>(clip_.right - x + 1));
    const int stop =
        border ? static_cast<int>(static_cast<const std::uint8_t*>(border) - r) : clip_.right + 1;
    return visited_.next(y, x, stop - 1, true) - 1;
  }

  // The first open pixel of the run through (x, y), going left.
  int run_start(int x, int y) const {
    const std::uint8_t* r = row(y);
    const void* border =
        memrchr(r + clip_.left, edge_, static_cast<std::size_t>(x - clip_.left + 1));
    const int stop =
        border ? static_cast<int>(static_cast<const std::uint8_t*>(border) - r) : clip_.left - 1;
    return visited_.previous_set(y, x, stop + 1) + 1;
  }

  // Pushes every open run of row y that starts within [left, right], found
  // from the span [span_left, span_right] of row span_y.
  void push_runs(int y, int left, int right, int span_y, int span_left, int span_right) {
    const std::uint8_t* r = row(y);
    int x = left;
    while (x <= right) {
      if (r[x] == edge_) {
        while (x <= right && r[x] == edge_) {
          ++x;
        }
        continue;
      }
      if (visited_.test(x, y)) {
        x = visited_.next(y, x, right, false);
        continue;
      }
      const int end = run_end(x, y);
      work_.push_back({x, y, end, x == left, span_y, span_left, span_right});
      x = end + 1;
    }
  }

  const std::uint8_t* pixels_ = screen().bytes();
  detail::ClipRect clip_;
  std::uint8_t edge_;
  VisitedMask& visited_;
  std::vector<Seed>& work_;
};

}  // namespace

void floodfill(int x, int y, int border) {
  const detail::ClipRect clip = detail::active_clip();
  const std::int64_t sx = detail::to_screen_x(x), sy = detail::to_screen_y(y);
  const auto edge = static_cast<std::uint8_t>(border & 15);
  if (!detail::inside(clip, sx, sy) ||
      screen().bytes()[static_cast<std::size_t>(sy * kScreenWidth + sx)] == edge) {
    return;
  }
  static VisitedMask visited;
  // Every seed is the first pixel of a run beside a filled span, and a run is
  // pushed at most twice (from above and from below), so the list stays
  // within twice the clip's pixel count.
  static std::vector<Seed> work;
  visited.clear_rows(clip.top, clip.bottom);
  work.clear();
  try {
    Filler(clip, edge, visited, work).run(static_cast<int>(sx), static_cast<int>(sy));
  } catch (const std::bad_alloc&) {
    detail::set_result(grNoFloodMem);
  }
  detail::mark_changed();
}

}  // namespace bgi
