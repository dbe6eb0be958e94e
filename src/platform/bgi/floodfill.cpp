// Flood fill: the 4-connected region around a seed, up to the border colour
// and the clip, painted with the fill style.
//
// Each row keeps one bit per pixel for the pixels already taken into the
// region. Painting may write the border colour or leave a pixel as it was;
// the marks, not the pixels, say a pixel is done, so every pixel is taken at
// most once and the fill always ends. The region is taken run by run, each
// run whole, and every taken run has both of its neighbouring rows looked at.
// A row's marks are valid only while its stamp is the fill's number, so
// nothing is cleared between fills.
//
// Most regions are a few runs a row, and one run is followed from row to row
// without the work list, the others listed as they are met. The common steps
// have short ways: the same run again in the next row (a corridor, sixteen
// pixels at a look when it is narrow), a run whose ends move a little (a
// shape's outline: a look at sixteen pixels around each end), and rows as
// wide as the screen without a border pixel (one block of memory, one memchr
// and one fill). Elsewhere a row the fill has not reached yet is searched and
// painted in one pass over its pixels; a reached row is searched on its
// pixels and its marks.
//
// A row where one run meets many runs of the next is taken as a set of bits
// at once, from the row's bits of open pixels (not the border colour, inside
// the clip) less its taken ones: the bits of the runs holding a seed grow to
// the runs' right ends with one carrying addition per word, and to their left
// ends from the few runs that start before their first seed.
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
#include <emmintrin.h>
#endif

#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

namespace {

constexpr int kWords = kScreenWidth / 64;
constexpr std::uint64_t kAll = ~std::uint64_t{0};
// Beyond this many runs met in one look at a row, the rest is taken as bits.
constexpr int kManyRuns = 4;

// Bits from..to of a word (0 <= from <= to <= 63).
constexpr std::uint64_t bit_range(int from, int to) {
  return (kAll << from) & (kAll >> (63 - to));
}

// The bits of word w for the pixels x in [left, right].
std::uint64_t word_range(int w, int left, int right) {
  const int lo = std::max(left - w * 64, 0), hi = std::min(right - w * 64, 63);
  return lo > hi ? 0 : bit_range(lo, hi);
}

// One bit per pixel of 64 bytes: set where the byte is not `edge`.
std::uint64_t not_edge_bits(const std::uint8_t* bytes, std::uint8_t edge) {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
  const __m128i e = _mm_set1_epi8(static_cast<char>(edge));
  std::uint64_t equal = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
    equal |= static_cast<std::uint64_t>(
                 static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, e))))
             << (16 * i);
  }
  return ~equal;
#else
  // Eight bytes at a time: a byte's high bit is set where it differs from
  // the edge, then the eight high bits are gathered into one byte.
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t spread = 0x0101010101010101ULL * edge;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    std::uint64_t v;
    std::memcpy(&v, bytes + 8 * i, 8);
    v ^= spread;
    const std::uint64_t differs = (((v & kLow7) + kLow7) | v) & ~kLow7;
    bits |= (((differs >> 7) * 0x0102040810204080ULL) >> 56) << (8 * i);
  }
  return bits;
#endif
}

// The first x in [x, limit] whose byte is not `edge`, or limit + 1.
int skip_edge(const std::uint8_t* row, int x, int limit, std::uint8_t edge) {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
  const __m128i e = _mm_set1_epi8(static_cast<char>(edge));
  for (; x + 15 <= limit; x += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, e)));
    if (equal != 0xFFFF) {
      return x + std::countr_one(equal);
    }
  }
#endif
  while (x <= limit && row[x] == edge) {
    ++x;
  }
  return x;
}

// What a fill knows of one row, valid while the row's stamp is the fill's
// number.
struct RowMarks {
  std::uint64_t taken[kWords];
};

// The rows' marks and their stamps; a row whose `whole` stamp is the fill's
// number is taken from one end of the clip to the other, and its RowMarks
// are not kept.
struct Marks {
  std::uint32_t stamp[kScreenHeight];
  std::uint32_t whole[kScreenHeight];
  RowMarks row[kScreenHeight];
  // The open pixels of each row, worked out for the words in open_known
  // (apart from `row`, so that a row taken run by run stays small).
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
         std::vector<Task>& work, std::vector<std::uint64_t>& pool)
      : clip_(clip), edge_(edge), stamp_(stamp), marks_(marks), work_(work), pool_(pool) {
    for (int w = 0; w < kWords; ++w) {
      clip_bits_[w] = word_range(w, clip.left, clip.right);
    }
  }

  void run(int x, int y) {
    const int right = paint_right(y, x, clip_.right) - 1;
    const int left = x > clip_.left ? paint_left(y, x - 1, clip_.left) + 1 : x;
    mark(y, left, right);
    follow_runs({y, 1, left, right, 1, 0, -1});
    while (!work_.empty()) {
      const Task task = work_.back();
      work_.pop_back();
      if (task.bits < 0) {
        follow_runs(task);
        continue;
      }
      std::uint64_t bits[kWords];
      std::copy_n(pool_.begin() + task.bits, kWords, bits);
      pool_.resize(static_cast<std::size_t>(task.bits));
      follow_bits(task.y, task.dir, bits, task.left, task.right);
    }
  }

 private:
  const std::uint8_t* row(int y) const {
    return pixels_ + static_cast<std::size_t>(y) * kScreenWidth;
  }
  bool row_inside(int y) const { return y >= clip_.top && y <= clip_.bottom; }
  bool touched(int y) const { return marks_.stamp[y] == stamp_; }
  bool whole(int y) const { return marks_.whole[y] == stamp_; }

  // The marks of a row that is not taken whole.
  RowMarks& marks(int y) {
    RowMarks& m = marks_.row[y];
    if (marks_.stamp[y] != stamp_) {
      marks_.stamp[y] = stamp_;
      for (std::uint64_t& w : m.taken) {
        w = 0;
      }
      marks_.open_known[y] = 0;
    }
    return m;
  }

  // The open pixels of word w of a touched row that are not taken yet.
  std::uint64_t available(RowMarks& m, int y, int w) {
    if (!((marks_.open_known[y] >> w) & 1)) {
      marks_.open[y][w] = clip_bits_[w] & not_edge_bits(row(y) + w * 64, edge_);
      marks_.open_known[y] |= 1u << w;
    }
    return marks_.open[y][w] & ~m.taken[w];
  }

  // The first x in [from, limit] whose byte is the edge, or limit + 1.
  int first_edge(const std::uint8_t* r, int from, int limit) const {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
    if (from + 15 <= limit) {
      // One look at the next 16 pixels before memchr: most runs are short.
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + from));
      const unsigned equal = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(edge_)))));
      if (equal != 0) {
        return from + std::countr_zero(equal);
      }
      from += 16;
    }
#endif
    if (from > limit) {
      return limit + 1;
    }
    const void* b = std::memchr(r + from, edge_, static_cast<std::size_t>(limit - from + 1));
    return b ? static_cast<int>(static_cast<const std::uint8_t*>(b) - r) : limit + 1;
  }

  // The last x in [limit, from] whose byte is the edge, or limit - 1.
  int last_edge(const std::uint8_t* r, int from, int limit) const {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
    if (from - 15 >= limit) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + from - 15));
      const unsigned equal = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(edge_)))));
      if (equal != 0) {
        return from - 15 + 31 - std::countl_zero(equal);
      }
      from -= 16;
    }
#endif
    if (from < limit) {
      return limit - 1;
    }
    const void* b = memrchr(r + limit, edge_, static_cast<std::size_t>(from - limit + 1));
    return b ? static_cast<int>(static_cast<const std::uint8_t*>(b) - r) : limit - 1;
  }

  static bool taken_at(const RowMarks& m, int x) {
    return (m.taken[x >> 6] >> (x & 63)) & 1;
  }

  // The first taken x in [from, limit], or limit + 1.
  static int next_taken(const RowMarks& m, int from, int limit) {
    for (int w = from >> 6; w <= limit >> 6; ++w) {
      std::uint64_t t = m.taken[w];
      if (w == from >> 6) {
        t &= kAll << (from & 63);
      }
      if (t != 0) {
        return std::min(limit + 1, w * 64 + std::countr_zero(t));
      }
    }
    return limit + 1;
  }

  // The last taken x in [limit, from], or limit - 1.
  static int previous_taken(const RowMarks& m, int from, int limit) {
    for (int w = from >> 6; w >= limit >> 6; --w) {
      std::uint64_t t = m.taken[w];
      if (w == from >> 6) {
        t &= kAll >> (63 - (from & 63));
      }
      if (t != 0) {
        return std::max(limit - 1, w * 64 + 63 - std::countl_zero(t));
      }
    }
    return limit - 1;
  }

  // The first x >= from that is not taken (at most the screen's width).
  static int next_untaken(const RowMarks& m, int from) {
    for (int w = from >> 6; w < kWords; ++w) {
      std::uint64_t free = ~m.taken[w];
      if (w == from >> 6) {
        free &= kAll << (from & 63);
      }
      if (free != 0) {
        return w * 64 + std::countr_zero(free);
      }
    }
    return kScreenWidth;
  }

  void mark(int y, int left, int right) {
    RowMarks& m = marks(y);
    if ((left >> 6) == (right >> 6)) {
      m.taken[left >> 6] |= bit_range(left & 63, right & 63);
      return;
    }
    const int first = left >> 6, last = right >> 6;
    const std::uint64_t first_bits = kAll << (left & 63), last_bits = kAll >> (63 - (right & 63));
    // One loop with both end masks: a loop of plain stores would become a
    // call of memset for a few words.
    for (int w = first; w <= last; ++w) {
      m.taken[w] |= (w == first ? first_bits : kAll) & (w == last ? last_bits : kAll);
    }
  }

  void take(int y, int left, int right) {
    mark(y, left, right);
    painter_.paint(y, left, right);
  }

  // Paints row y from x rightwards while its pixels are not the edge, up to
  // limit; gives the first x left as it was (an edge pixel, or limit + 1).
  // One pass over the pixels where memchr and a fill would make two.
  int paint_right(int y, int x, int limit) {
    std::uint8_t* r = pixels_ + static_cast<std::size_t>(y) * kScreenWidth;
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
    // Steps of 16 pixels keep x & 7, so one block of colours serves them all.
    const __m128i colours =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(painter_.colours_from(y, x)));
    const __m128i edge = _mm_set1_epi8(static_cast<char>(edge_));
    auto at = [&](int from) { return reinterpret_cast<__m128i*>(r + from); };
    for (; x + 63 <= limit; x += 64) {
      const __m128i e0 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x)), edge);
      const __m128i e1 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x + 16)), edge);
      const __m128i e2 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x + 32)), edge);
      const __m128i e3 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x + 48)), edge);
      if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), _mm_or_si128(e2, e3))) != 0) {
        break;
      }
      _mm_storeu_si128(at(x), colours);
      _mm_storeu_si128(at(x + 16), colours);
      _mm_storeu_si128(at(x + 32), colours);
      _mm_storeu_si128(at(x + 48), colours);
    }
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (; x + 15 <= limit; x += 16) {
      const __m128i v = _mm_loadu_si128(at(x));
      const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, edge)));
      if (equal != 0) {
        const int open = std::countr_zero(equal);
        const __m128i before = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(open)), index);
        _mm_storeu_si128(at(x),
                         _mm_or_si128(_mm_and_si128(before, colours), _mm_andnot_si128(before, v)));
        return x + open;
      }
      _mm_storeu_si128(at(x), colours);
    }
#endif
    for (; x <= limit && r[x] != edge_; ++x) {
      r[x] = *painter_.colours_from(y, x);
    }
    return x;
  }

  // The same leftwards from x down to limit; gives the last x left as it
  // was (an edge pixel, or limit - 1).
  int paint_left(int y, int x, int limit) {
    std::uint8_t* r = pixels_ + static_cast<std::size_t>(y) * kScreenWidth;
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
    const __m128i colours =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(painter_.colours_from(y, x - 15)));
    const __m128i edge = _mm_set1_epi8(static_cast<char>(edge_));
    auto at = [&](int from) { return reinterpret_cast<__m128i*>(r + from); };
    for (; x - 63 >= limit; x -= 64) {
      const __m128i e0 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x - 15)), edge);
      const __m128i e1 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x - 31)), edge);
      const __m128i e2 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x - 47)), edge);
      const __m128i e3 = _mm_cmpeq_epi8(_mm_loadu_si128(at(x - 63)), edge);
      if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), _mm_or_si128(e2, e3))) != 0) {
        break;
      }
      _mm_storeu_si128(at(x - 15), colours);
      _mm_storeu_si128(at(x - 31), colours);
      _mm_storeu_si128(at(x - 47), colours);
      _mm_storeu_si128(at(x - 63), colours);
    }
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (; x - 15 >= limit; x -= 16) {
      const __m128i v = _mm_loadu_si128(at(x - 15));
      const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, edge)));
      if (equal != 0) {
        const int last = 31 - std::countl_zero(equal);
        const __m128i after = _mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(last)));
        _mm_storeu_si128(at(x - 15),
                         _mm_or_si128(_mm_and_si128(after, colours), _mm_andnot_si128(after, v)));
        return x - 15 + last;
      }
      _mm_storeu_si128(at(x - 15), colours);
    }
#endif
    for (; x >= limit && r[x] != edge_; --x) {
      r[x] = *painter_.colours_from(y, x);
    }
    return x;
  }

  // A span as wide as the screen with nothing behind it to look at, over
  // fresh rows: the rows ahead up to the first with a border pixel are one
  // block of memory, looked at with one memchr and painted at once.
  void take_open_rows(Task& task) {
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
      if (const void* b = std::memchr(block, edge_, bytes)) {
        clear_hi =
            lo + static_cast<int>((static_cast<const std::uint8_t*>(b) - block) / kScreenWidth) - 1;
      }
    } else if (const void* b = memrchr(block, edge_, bytes)) {
      clear_lo =
          lo + static_cast<int>((static_cast<const std::uint8_t*>(b) - block) / kScreenWidth) + 1;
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

  // Finds and takes every run of available pixels of row y that meets
  // [left, right]; a run may reach beyond either end. A row the fill has not
  // reached is searched and painted in one pass; in a reached row the runs
  // are found on the pixels and the marks.
  void take_runs(int y, int left, int right, Found& found) {
    const bool fresh = !touched(y);
    if (!fresh && whole(y)) {
      return;
    }
    const RowMarks& m = marks_.row[y];
    const std::uint8_t* r = row(y);
    int x = left;
    if (fresh) {
      for (;;) {
        x = skip_edge(r, x, right, edge_);
        if (x > right) {
          return;
        }
        if (found.count == kManyRuns) {
          take_bits(y, x, right, found);
          return;
        }
        const int end = paint_right(y, x, clip_.right) - 1;
        const int start = x == left && x > clip_.left ? paint_left(y, x - 1, clip_.left) + 1 : x;
        mark(y, start, end);
        found.runs[found.count++] = {start, end};
        x = end + 2;
      }
    }
    for (;;) {
      x = skip_edge(r, x, right, edge_);
      while (x <= right && taken_at(m, x)) {
        x = skip_edge(r, next_untaken(m, x), right, edge_);
      }
      if (x > right) {
        return;
      }
      if (found.count == kManyRuns) {
        take_bits(y, x, right, found);
        return;
      }
      // The run reaches to the nearest edge pixel or taken pixel each way.
      int start = x, end = x;
      if (x == left && x > clip_.left && r[x - 1] != edge_ && !taken_at(m, x - 1)) {
        start = last_edge(r, x - 1, clip_.left) + 1;
        start = previous_taken(m, x - 1, start) + 1;
      }
      if (x < clip_.right && r[x + 1] != edge_ && !taken_at(m, x + 1)) {
        end = first_edge(r, x + 1, clip_.right) - 1;
        end = next_taken(m, x + 1, end) - 1;
      }
      take(y, start, end);
      found.runs[found.count++] = {start, end};
      x = end + 2;  // end + 1 is not available
    }
  }

  // Takes the runs of row y holding an available pixel of [from, right] at
  // once; from - 1 is not available.
  void take_bits(int y, int from, int right, Found& found) {
    RowMarks& m = marks(y);
    std::uint64_t seeds[kWords] = {};
    for (int w = from >> 6; w <= right >> 6; ++w) {
      seeds[w] = available(m, y, w) & word_range(w, from, right);
    }
    found.has_bits = grow(m, y, seeds, from >> 6, right >> 6, found.bits, found.lo, found.hi);
  }

  // Grows the seeds (available pixels, in words lo..hi) to the whole runs of
  // available pixels holding them, takes and paints those runs, and gives
  // them as bits in words *out_lo..*out_hi. False when there were none.
  bool grow(RowMarks& m, int y, std::uint64_t (&seeds)[kWords], int lo, int hi,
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
    // Right: a carrying addition of each run's seeds runs through to its
    // right end, and on into the next word when the run goes on there.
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
    // Left: a run whose first seed is not its first pixel reaches back to
    // the gap before it.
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
        extend_left(out, avail_of, w, bit, first);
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

  // Sets the available pixels left of bit `bit` of word w, back to the
  // first pixel that is not available.
  template <typename AvailOf>
  static void extend_left(std::uint64_t (&out)[kWords], AvailOf& avail_of, int w, int bit,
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

  // Lists the runs (from the one numbered `first` on) and bits found in row
  // y, to be followed on in direction dir from the part [from_left,
  // from_right] of row y - dir.
  void list_found(int y, int dir, int from_left, int from_right, const Found& found, int first) {
    for (int k = first; k < found.count; ++k) {
      work_.push_back({y, dir, found.runs[k].left, found.runs[k].right, from_left, from_right, -1});
    }
    if (found.has_bits) {
      push_bits(y, dir, found.bits, found.lo, found.hi);
    }
  }

  void push_bits(int y, int dir, const std::uint64_t (&bits)[kWords], int lo, int hi) {
    const int at = static_cast<int>(pool_.size());
    pool_.insert(pool_.end(), bits, bits + kWords);
    work_.push_back({y, dir, lo, hi, 1, 0, at});
  }

  // Takes the runs of row `behind` that meet [left, right] of the task's run.
  void look_behind(int behind, const Task& task, int left, int right) {
    if (left > right) {
      return;
    }
    Found found;
    take_runs(behind, left, right, found);
    list_found(behind, -task.dir, task.left, task.right, found, 0);
  }

  // The common case of a shape's outline moving a little from row to row:
  // when row y has not been reached yet and under [left, right] holds one
  // run whose ends lie within 8 pixels of left and right, takes that run
  // into `run` and says so. The ends are found from one look at 16 pixels
  // around each, and the pixels between are checked with no early exit, so
  // the work is much the same from row to row. Otherwise it changes nothing.
  bool take_similar_run(int y, int left, int right, Run& run) {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
    if (touched(y) || right - left < 16 || left < 8 || right + 8 >= kScreenWidth) {
      return false;
    }
    const std::uint8_t* r = row(y);
    const __m128i edge = _mm_set1_epi8(static_cast<char>(edge_));
    // Bit i: pixel from + i is not open (the edge, or beyond the clip).
    auto closed16 = [&](int from) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + from));
      unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, edge)));
      if (from < clip_.left) {
        bits |= (1u << std::min(clip_.left - from, 16)) - 1;
      }
      if (from + 15 > clip_.right) {
        bits |= 0xFFFFu & (0xFFFFu << std::max(clip_.right + 1 - from, 0));
      }
      return bits;
    };
    // Left: bit 8 is pixel `left`.
    const int lp = left - 8;
    const unsigned lb = closed16(lp);
    int start;
    if (!(lb & (1u << 8))) {
      const unsigned before = lb & 0xFFu;  // an edge left of `left` ends the run
      if (before == 0) {
        return false;
      }
      start = lp + 32 - std::countl_zero(before);
    } else {
      const unsigned open_after = ~lb & 0xFE00u;
      if (open_after == 0) {
        return false;
      }
      start = lp + std::countr_zero(open_after);
    }
    // Right: bit 7 is pixel `right`.
    const int rp = right - 7;
    const unsigned rb = closed16(rp);
    int end;
    if (!(rb & (1u << 7))) {
      const unsigned after = rb & 0xFF00u;
      if (after == 0) {
        return false;
      }
      end = rp + std::countr_zero(after) - 1;
    } else {
      const unsigned open_before = ~rb & 0x7Fu;
      if (open_before == 0) {
        return false;
      }
      end = rp + 31 - std::countl_zero(open_before);
    }
    if (end - start < 16) {
      return false;
    }
    // No edge may lie inside [start, end]: the probes show their ends, and
    // the pixels between are looked at whole.
    const unsigned lmask = 0xFFFFu << (start - lp);       // bits from start on
    const unsigned rmask = 0xFFFFu >> (15 - (end - rp));  // bits up to end
    if ((lb & lmask) != 0 || (rb & rmask) != 0) {
      return false;
    }
    __m128i any = _mm_setzero_si128();
    int x = lp + 16;
    auto edges = [&](int from) {
      return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + from)), edge);
    };
    for (; x + 63 < rp; x += 64) {
      any = _mm_or_si128(any, _mm_or_si128(_mm_or_si128(edges(x), edges(x + 16)),
                                           _mm_or_si128(edges(x + 32), edges(x + 48))));
    }
    for (; x + 15 < rp; x += 16) {
      any = _mm_or_si128(any, edges(x));
    }
    if (x < rp) {
      any = _mm_or_si128(
          any,
          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + rp - 16)), edge));
    }
    if (_mm_movemask_epi8(any) != 0) {
      return false;
    }
    take(y, start, end);
    run = {start, end};
    return true;
#else
    (void)y, (void)left, (void)right, (void)run;
    return false;
#endif
  }

  // Follows a run of at most 14 pixels while the next row holds exactly the
  // same run (a corridor): the run and both its neighbours are one look at
  // 16 pixels, which also paints it.
  void walk_narrow(Task& task) {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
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
    const __m128i edge = _mm_set1_epi8(static_cast<char>(edge_));
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i paint =
        _mm_and_si128(_mm_cmpgt_epi8(index, _mm_setzero_si128()),
                      _mm_cmplt_epi8(index, _mm_set1_epi8(static_cast<char>(n + 1))));
    for (int y = task.y + task.dir; row_inside(y) && !whole(y); y += task.dir) {
      __m128i* at =
          reinterpret_cast<__m128i*>(pixels_ + static_cast<std::size_t>(y) * kScreenWidth + from);
      const __m128i v = _mm_loadu_si128(at);
      unsigned closed =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, edge))) | beyond_clip;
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
      const __m128i colours =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(painter_.colours_from(y, from)));
      _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(paint, colours), _mm_andnot_si128(paint, v)));
      task.y = y;
    }
#else
    (void)task;
#endif
  }

  // Whether [left, right] is exactly a run of available pixels of row y.
  bool same_run(int y, int left, int right) const {
    if (whole(y)) {
      return false;
    }
    const std::uint8_t* r = row(y);
    const bool fresh = !touched(y);
    const RowMarks& m = marks_.row[y];
    auto closed = [&](int x) {
      return x < clip_.left || x > clip_.right || r[x] == edge_ || (!fresh && taken_at(m, x));
    };
    return closed(left - 1) && closed(right + 1) && !has_edge(r, left, right) &&
           (fresh || next_taken(m, left, right) > right);
  }

  // Whether any byte of r[left .. right] is the edge.
  bool has_edge(const std::uint8_t* r, int left, int right) const {
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
    const __m128i edge = _mm_set1_epi8(static_cast<char>(edge_));
    auto edges_in_16 = [&](int from) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + from));
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, edge)));
    };
    if (right - left < 16) {
      if (left + 16 <= kScreenWidth) {
        return (edges_in_16(left) & ((2u << (right - left)) - 1)) != 0;
      }
    } else {
      // A border near either end, the usual case, is seen without memchr.
      if (edges_in_16(left) != 0 || edges_in_16(right - 15) != 0) {
        return true;
      }
      return right - left >= 32 &&
             std::memchr(r + left + 16, edge_, static_cast<std::size_t>(right - left - 31));
    }
#endif
    return std::memchr(r + left, edge_, static_cast<std::size_t>(right - left + 1)) != nullptr;
  }

  // Follows a taken run from row to row while each next row holds a run
  // under it; everything else met on the way goes on the work list.
  void follow_runs(Task task) {
    look_behind_all(task);
    bool same_again = true;
    for (;;) {
      // From here on nothing behind the task's run is left to look at.
      if (task.left == 0 && task.right == kScreenWidth - 1 && clip_.left == 0 &&
          clip_.right == kScreenWidth - 1) {
        take_open_rows(task);
      }
      walk_narrow(task);
      // While the row ahead holds exactly the same run, take it with no
      // more looking; tried when the last step found the same run, since a
      // run that moves mostly goes on moving.
      while (same_again && row_inside(task.y + task.dir) &&
             same_run(task.y + task.dir, task.left, task.right)) {
        task.y += task.dir;
        take(task.y, task.left, task.right);
      }
      const int ahead = task.y + task.dir;
      if (!row_inside(ahead)) {
        return;
      }
      // The first run found ahead is followed next; the rest are listed.
      Run next{0, -1};
      if (!take_similar_run(ahead, task.left, task.right, next)) {
        Found found;
        take_runs(ahead, task.left, task.right, found);
        if (found.count == 0) {
          return;
        }
        next = found.runs[0];
        list_found(ahead, task.dir, task.left, task.right, found, 1);
      }
      const Task from = task;
      task = {ahead, task.dir, next.left, next.right, from.left, from.right, -1};
      same_again = next.left == from.left && next.right == from.right;
      look_behind_all(task);
    }
  }

  // Takes the runs of the row behind the task's run that meet the part of it
  // beyond [from_left, from_right], and lists them; then nothing behind the
  // run is left to look at.
  void look_behind_all(Task& task) {
    const int behind = task.y - task.dir;
    if (row_inside(behind)) {
      look_behind(behind, task, task.left, std::min(task.right, task.from_left - 1));
      look_behind(behind, task, std::max(task.left, task.from_right + 1), task.right);
    }
    task.from_left = task.left;
    task.from_right = task.right;
  }

  // Follows taken bits of row y from row to row in direction dir, both
  // neighbouring rows seeded from them, while the bits ahead hold more than
  // one run; a single run goes on as a run.
  void follow_bits(int y, int dir, std::uint64_t (&bits)[kWords], int lo, int hi) {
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
  bool seed_and_grow(int y, const std::uint64_t (&bits)[kWords], int lo, int hi,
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
  // listed); more runs are listed as bits unless followed by the caller.
  // True when the bits were handed on.
  bool hand_on(int y, int dir, const std::uint64_t (&bits)[kWords], int lo, int hi, bool now) {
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

  std::uint8_t* pixels_ = screen().bytes();
  detail::ClipRect clip_;
  std::uint8_t edge_;
  std::uint32_t stamp_;
  Marks& marks_;
  std::vector<Task>& work_;
  std::vector<std::uint64_t>& pool_;
  std::uint64_t clip_bits_[kWords];
  detail::SpanPainter painter_;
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
  static Marks marks;
  static std::uint32_t last_stamp = 0;
  // Each task is a taken part of a row, and a pixel is taken once, so the
  // lists stay within the clip's pixel count.
  static std::vector<Task> work;
  static std::vector<std::uint64_t> pool;
  if (++last_stamp == 0) {
    std::fill(std::begin(marks.stamp), std::end(marks.stamp), 0);
    std::fill(std::begin(marks.whole), std::end(marks.whole), 0);
    last_stamp = 1;
  }
  work.clear();
  pool.clear();
  try {
    Filler(clip, edge, last_stamp, marks, work, pool)
        .run(static_cast<int>(sx), static_cast<int>(sy));
  } catch (const std::bad_alloc&) {
    detail::set_result(grNoFloodMem);
  }
  detail::mark_changed();
}

}  // namespace bgi
