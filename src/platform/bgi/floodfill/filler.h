// The fill's state and its steps, shared by the core (floodfill.cpp) and the
// fast paths beside it, each a header the core includes, so that the fill is
// still compiled as one unit and inlines as it did in one file. Internal to
// the flood fill.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/bgi/screen_state.h"

namespace bgi::fill {

constexpr int kWords = kScreenWidth / 64;
constexpr std::uint64_t kAll = ~std::uint64_t{0};
// Beyond this many runs met in one look at a row, the rest is taken as bits.
constexpr int kManyRuns = 4;

// In the page a memset (bulk memory's memory.fill) is a call out of the code,
// dear for one row's bytes; there the fill writes plain stores instead.
#if !defined(__GLIBC__)
#define ZORBEL_FILL_PLAIN_STORES 1
#endif

// Bits from..to of a word (0 <= from <= to <= 63).
constexpr std::uint64_t bit_range(int from, int to) {
  return (kAll << from) & (kAll >> (63 - to));
}

// The bits of word w for the pixels x in [left, right].
inline std::uint64_t word_range(int w, int left, int right) {
  const int lo = std::max(left - w * 64, 0), hi = std::min(right - w * 64, 63);
  return lo > hi ? 0 : bit_range(lo, hi);
}

// The pixels of one row already taken into the region, one bit each.
struct RowMarks {
  std::uint64_t taken[kWords];
};

// The rows' marks, valid while a row's stamp is the fill's number; a row
// whose `whole` stamp is the fill's number is taken from one end of the clip
// to the other, and its RowMarks are not kept.
struct Marks {
  std::uint32_t stamp[kScreenHeight];
  std::uint32_t whole[kScreenHeight];
  RowMarks row[kScreenHeight];
  // The open pixels (not the edge, inside the clip) of each row, worked out
  // for the words in open_known; apart from `row`, so that a row taken run
  // by run stays small.
  std::uint32_t open_known[kScreenHeight];
  std::uint64_t open[kScreenHeight][kWords];
};

// A taken part of a row whose neighbouring rows are still to be looked at:
// either the run [left, right], or the bits kept in the pool from `bits`
// (words left..right). Row y + dir is looked at over all of it, row y - dir
// over all but [from_left, from_right], which lies under the taken run the
// part was found from.
struct Task {
  int y, dir;
  int left, right;
  int from_left, from_right;
  int bits;  // -1 for a run
};

struct Run {
  int left, right;
};

// The runs met in one look at a row, and past kManyRuns of them, the rest as
// bits (words lo..hi).
struct Found {
  Run runs[kManyRuns];
  int count = 0;
  bool has_bits = false;
  std::uint64_t bits[kWords];
  int lo = kWords, hi = -1;
};

class Filler {
 public:
  Filler(const detail::ClipRect& clip, std::uint8_t edge, std::uint32_t stamp, Marks& marks,
         std::vector<Task>& work, std::vector<std::uint64_t>& pool);

  // Fills the region around (x, y), an open pixel inside the clip.
  void run(int x, int y);

 private:
  // --- the core (floodfill.cpp) ---
  void follow_runs(Task task);
  void look_behind_all(Task& task);
  void look_behind(int behind, const Task& task, int left, int right);
  void take_runs(int y, int left, int right, Found& found);
  void list_found(int y, int dir, int from_left, int from_right, const Found& found, int first);
  void mark(int y, int left, int right);

  // --- rows of many runs, as bits (many_runs.h) ---
  void take_bits(int y, int from, int right, Found& found);
  bool grow(RowMarks& m, int y, std::uint64_t (&seeds)[kWords], int lo, int hi,
            std::uint64_t (&out)[kWords], int& out_lo, int& out_hi);
  void follow_bits(int y, int dir, std::uint64_t (&bits)[kWords], int lo, int hi);
  bool seed_and_grow(int y, const std::uint64_t (&bits)[kWords], int lo, int hi,
                     std::uint64_t (&grown)[kWords], int& grown_lo, int& grown_hi);
  bool hand_on(int y, int dir, const std::uint64_t (&bits)[kWords], int lo, int hi, bool now);
  void push_bits(int y, int dir, const std::uint64_t (&bits)[kWords], int lo, int hi);
  std::uint64_t available(RowMarks& m, int y, int w);

  // --- the same run again, or a narrow corridor (corridors.h) ---
  bool same_run(int y, int left, int right) const;
  void walk_narrow(Task& task);

  // --- a shape's outline moving a little (outlines.h) ---
  bool take_similar_run(int y, int left, int right, Run& run);

  // --- rows as wide as the screen (open_rows.h) ---
  void take_open_rows(Task& task);

  const std::uint8_t* row(int y) const {
    return pixels_ + static_cast<std::size_t>(y) * kScreenWidth;
  }
  std::uint8_t* row(int y) { return pixels_ + static_cast<std::size_t>(y) * kScreenWidth; }
  bool row_inside(int y) const { return y >= clip_.top && y <= clip_.bottom; }
  bool touched(int y) const { return marks_.stamp[y] == stamp_; }
  bool whole(int y) const { return marks_.whole[y] == stamp_; }

  // The marks of a row that is not taken whole, cleared on the fill's first
  // look at the row.
  RowMarks& marks(int y) {
    RowMarks& m = marks_.row[y];
    if (marks_.stamp[y] != stamp_) {
      marks_.stamp[y] = stamp_;
      std::fill(std::begin(m.taken), std::end(m.taken), 0);
      marks_.open_known[y] = 0;
    }
    return m;
  }

  void take(int y, int left, int right) {
    mark(y, left, right);
    painter_.paint(y, left, right);
  }

  std::uint8_t* pixels_;
  detail::ClipRect clip_;
  std::uint8_t edge_;
  std::uint32_t stamp_;
  Marks& marks_;
  std::vector<Task>& work_;
  std::vector<std::uint64_t>& pool_;
  std::uint64_t clip_bits_[kWords];
  detail::SpanPainter painter_;
};

}  // namespace bgi::fill
