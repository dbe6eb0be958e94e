// Rows where one run meets many runs of the next (a comb's teeth; the "comb"
// scene of bench/bgi_floodfill, 320 runs a row): past a few runs the row is
// taken as a set of bits at once, from its open pixels less its taken ones.
// The bits of the runs holding a seed grow to the runs' right ends with one
// carrying addition per word, and to their left ends from the few runs that
// start before their first seed.
#pragma once

#include <algorithm>
#include <bit>

#include "platform/bgi/floodfill/filler.h"
#include "platform/bgi/floodfill/row_scans.h"

namespace bgi::fill {

namespace many_runs {

// Sets the available pixels left of bit `bit` of word w, back to the first
// pixel that is not available.
template <typename AvailOf>
inline void extend_left(std::uint64_t (&out)[kWords], AvailOf& avail_of, int w, int bit,
                        int& first) {
  std::uint64_t below = bit == 0 ? 0 : kAll >> (64 - bit);
  for (;;) {
    if (below != 0) {
      const std::uint64_t gaps = ~avail_of(w) & below;
      if (gaps != 0) {
        const int stop = 63 - std::countl_zero(gaps);
        if (stop < 63 && (below & (kAll << (stop + 1))) != 0) {
          out[w] |= below & (kAll << (stop + 1));
          first = std::min(first, w);
        }
        return;
      }
      out[w] |= below;
      first = std::min(first, w);
    }
    if (w == 0) {
      return;
    }
    --w;
    below = kAll;
  }
}

}  // namespace many_runs

// The open pixels of word w of a touched row that are not taken yet.
inline std::uint64_t Filler::available(RowMarks& m, int y, int w) {
  if (!((marks_.open_known[y] >> w) & 1)) {
    marks_.open[y][w] = clip_bits_[w] & not_edge_bits(row(y) + w * 64, edge_);
    marks_.open_known[y] |= 1u << w;
  }
  return marks_.open[y][w] & ~m.taken[w];
}

// Takes the runs of row y holding an available pixel of [from, right] at
// once; from - 1 is not available.
inline void Filler::take_bits(int y, int from, int right, Found& found) {
  RowMarks& m = marks(y);
  std::uint64_t seeds[kWords] = {};
  for (int w = from >> 6; w <= right >> 6; ++w) {
    seeds[w] = available(m, y, w) & word_range(w, from, right);
  }
  found.has_bits = grow(m, y, seeds, from >> 6, right >> 6, found.bits, found.lo, found.hi);
}

// Grows the seeds (available pixels, in words lo..hi) to the whole runs of
// available pixels holding them, takes and paints those runs, and gives them
// as bits in words out_lo..out_hi. False when there were none.
inline bool Filler::grow(RowMarks& m, int y, std::uint64_t (&seeds)[kWords], int lo, int hi,
                         std::uint64_t (&out)[kWords], int& out_lo, int& out_hi) {
  std::fill_n(out, kWords, 0);
  std::uint64_t avail[kWords];
  unsigned known = 0;
  auto avail_of = [&](int w) {
    if (!((known >> w) & 1)) {
      avail[w] = available(m, y, w);
      known |= 1u << w;
    }
    return avail[w];
  };
  // Right: a carrying addition of each run's seeds runs through to its right
  // end, and on into the next word when the run goes on there.
  int first = kWords, last = -1;
  unsigned carry = 0;
  for (int w = lo; w < kWords && (w <= hi || carry); ++w) {
    const std::uint64_t s = w <= hi ? seeds[w] : 0;
    if (s == 0 && carry == 0) {
      continue;
    }
    const std::uint64_t a = avail_of(w);
    std::uint64_t sum = a + s;
    unsigned next_carry = sum < a;
    sum += carry;
    next_carry |= carry && sum == 0;
    const std::uint64_t grown = ((sum ^ a) & a) | s;
    out[w] = grown;
    carry = next_carry;
    if (grown != 0) {
      first = std::min(first, w);
      last = std::max(last, w);
    }
  }
  if (last < 0) {
    return false;
  }
  // Left: a run whose first seed is not its first pixel reaches back to the
  // gap before it.
  for (int w = last; w >= first; --w) {
    const std::uint64_t grown_below = w > 0 ? out[w - 1] >> 63 : 0;
    std::uint64_t starts = out[w] & ~((out[w] << 1) | grown_below);
    std::uint64_t open_below = avail_of(w) << 1;
    if ((starts & 1) && w > 0) {
      open_below |= avail_of(w - 1) >> 63;
    }
    starts &= open_below;
    while (starts != 0) {
      const int bit = std::countr_zero(starts);
      starts &= starts - 1;
      many_runs::extend_left(out, avail_of, w, bit, first);
    }
  }
  for (int w = first; w <= last; ++w) {
    if (out[w] != 0) {
      m.taken[w] |= out[w];
      painter_.paint_bits(y, w, out[w]);
    }
  }
  out_lo = first;
  out_hi = last;
  return true;
}

inline void Filler::push_bits(int y, int dir, const std::uint64_t (&bits)[kWords], int lo, int hi) {
  const int at = static_cast<int>(pool_.size());
  pool_.insert(pool_.end(), bits, bits + kWords);
  work_.push_back({y, dir, lo, hi, 1, 0, at});
}

// Follows taken bits of row y from row to row in direction dir, both
// neighbouring rows seeded from them, while the bits ahead hold more than
// one run; a single run goes on as a run.
inline void Filler::follow_bits(int y, int dir, std::uint64_t (&bits)[kWords], int lo, int hi) {
  for (;;) {
    const int behind = y - dir;
    if (row_inside(behind)) {
      std::uint64_t grown[kWords];
      int grown_lo = 0, grown_hi = 0;
      if (seed_and_grow(behind, bits, lo, hi, grown, grown_lo, grown_hi)) {
        hand_on(behind, -dir, grown, grown_lo, grown_hi, false);
      }
    }
    const int ahead = y + dir;
    if (!row_inside(ahead)) {
      return;
    }
    std::uint64_t grown[kWords];
    int grown_lo = 0, grown_hi = 0;
    if (!seed_and_grow(ahead, bits, lo, hi, grown, grown_lo, grown_hi)) {
      return;
    }
    if (hand_on(ahead, dir, grown, grown_lo, grown_hi, true)) {
      return;
    }
    std::copy_n(grown, kWords, bits);
    y = ahead;
    lo = grown_lo;
    hi = grown_hi;
  }
}

// Seeds row y from the taken bits of its neighbour and grows them.
inline bool Filler::seed_and_grow(int y, const std::uint64_t (&bits)[kWords], int lo, int hi,
                                  std::uint64_t (&grown)[kWords], int& grown_lo, int& grown_hi) {
  if (whole(y)) {
    return false;
  }
  RowMarks& m = marks(y);
  std::uint64_t seeds[kWords] = {};
  bool any = false;
  for (int w = lo; w <= hi; ++w) {
    if (bits[w] != 0) {
      seeds[w] = bits[w] & available(m, y, w);
      any |= seeds[w] != 0;
    }
  }
  return any && grow(m, y, seeds, lo, hi, grown, grown_lo, grown_hi);
}

// Bits of one run go on as that run (followed at once when `now`, else
// listed); more runs are listed as bits unless followed by the caller. True
// when the bits were handed on.
inline bool Filler::hand_on(int y, int dir, const std::uint64_t (&bits)[kWords], int lo, int hi,
                            bool now) {
  int runs = 0;
  std::uint64_t below = 0;
  for (int w = lo; w <= hi && runs < 2; ++w) {
    runs += std::popcount(bits[w] & ~((bits[w] << 1) | below));
    below = bits[w] >> 63;
  }
  if (runs >= 2) {
    if (!now) {
      push_bits(y, dir, bits, lo, hi);
    }
    return !now;
  }
  const int left = lo * 64 + std::countr_zero(bits[lo]);
  const int right = hi * 64 + 63 - std::countl_zero(bits[hi]);
  const Task task{y, dir, left, right, 1, 0, -1};
  if (now) {
    follow_runs(task);
  } else {
    work_.push_back(task);
  }
  return true;
}

}  // namespace bgi::fill
