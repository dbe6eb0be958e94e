// Searches along one row, on its pixels and on its marks, and the one-pass
// painters that search and paint together. With vectors they look at 16
// pixels a step; every scene of bench/bgi_floodfill spends most of its time
// here. Internal to the flood fill.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/bgi/floodfill/byte_vectors.h"
#include "platform/bgi/floodfill/filler.h"

namespace bgi::fill {

// One bit per pixel of 64 bytes: set where the byte is not `edge`.
inline std::uint64_t not_edge_bits(const std::uint8_t* bytes, std::uint8_t edge) {
#if defined(ZORBEL_FILL_VECTORS)
  const Bytes16 e = splat16(edge);
  std::uint64_t equal = 0;
  for (int i = 0; i < 4; ++i) {
    equal |= std::uint64_t{edges16(bytes + 16 * i, e)} << (16 * i);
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
inline int skip_edge(const std::uint8_t* row, int x, int limit, std::uint8_t edge) {
#if defined(ZORBEL_FILL_VECTORS)
  const Bytes16 e = splat16(edge);
  for (; x + 15 <= limit; x += 16) {
    const unsigned equal = edges16(row + x, e);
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

// Whole blocks of rows are searched with the C library's memchr where it is
// vectorised already (glibc); elsewhere (the web build's C library takes a
// word at a time) the vectors look at 64 bytes a step first.
#if defined(ZORBEL_FILL_VECTORS) && !defined(__GLIBC__)
#define ZORBEL_FILL_BLOCK_SEARCH 1
#endif

// The offset of the first byte `edge` of bytes[0, n), or n when there is none.
inline std::size_t find_edge(const std::uint8_t* bytes, std::size_t n, std::uint8_t edge) {
  std::size_t i = 0;
#if defined(ZORBEL_FILL_BLOCK_SEARCH)
  const Bytes16 e = splat16(edge);
  for (; i + 64 <= n; i += 64) {
    const std::uint8_t* p = bytes + i;
    const Bytes16 any =
        (load16(p) == e) | (load16(p + 16) == e) | (load16(p + 32) == e) | (load16(p + 48) == e);
    if (bits16(any) != 0) {
      break;
    }
  }
#endif
  const void* b = std::memchr(bytes + i, edge, n - i);
  return b ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(b) - bytes) : n;
}

// The offset of the last byte `edge` of bytes[0, n), or n when there is none.
inline std::size_t find_last_edge(const std::uint8_t* bytes, std::size_t n, std::uint8_t edge) {
  std::size_t end = n;
#if defined(ZORBEL_FILL_BLOCK_SEARCH)
  const Bytes16 e = splat16(edge);
  for (; end >= 64; end -= 64) {
    const std::uint8_t* p = bytes + end - 64;
    const Bytes16 any =
        (load16(p) == e) | (load16(p + 16) == e) | (load16(p + 32) == e) | (load16(p + 48) == e);
    if (bits16(any) != 0) {
      break;
    }
  }
#endif
  const void* b = memrchr(bytes, edge, end);
  return b ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(b) - bytes) : n;
}

// The first x in [from, limit] whose byte is `edge`, or limit + 1.
inline int first_edge(const std::uint8_t* r, int from, int limit, std::uint8_t edge) {
#if defined(ZORBEL_FILL_VECTORS)
  if (from + 15 <= limit) {
    // One look at the next 16 pixels before memchr: most runs are short.
    const unsigned equal = edges16(r + from, splat16(edge));
    if (equal != 0) {
      return from + std::countr_zero(equal);
    }
    from += 16;
  }
#endif
  if (from > limit) {
    return limit + 1;
  }
  return from +
         static_cast<int>(find_edge(r + from, static_cast<std::size_t>(limit - from + 1), edge));
}

// The last x in [limit, from] whose byte is `edge`, or limit - 1.
inline int last_edge(const std::uint8_t* r, int from, int limit, std::uint8_t edge) {
#if defined(ZORBEL_FILL_VECTORS)
  if (from - 15 >= limit) {
    const unsigned equal = edges16(r + from - 15, splat16(edge));
    if (equal != 0) {
      return from - 15 + 31 - std::countl_zero(equal);
    }
    from -= 16;
  }
#endif
  if (from < limit) {
    return limit - 1;
  }
  const std::size_t n = static_cast<std::size_t>(from - limit + 1);
  const std::size_t at = find_last_edge(r + limit, n, edge);
  return at == n ? limit - 1 : limit + static_cast<int>(at);
}

// Whether any byte of r[left .. right] is `edge`.
inline bool has_edge(const std::uint8_t* r, int left, int right, std::uint8_t edge) {
#if defined(ZORBEL_FILL_VECTORS)
  const Bytes16 e = splat16(edge);
  if (right - left < 16) {
    if (left + 16 <= kScreenWidth) {
      return (edges16(r + left, e) & ((2u << (right - left)) - 1)) != 0;
    }
  } else {
    // A border near either end, the usual case, is seen without memchr.
    if (edges16(r + left, e) != 0 || edges16(r + right - 15, e) != 0) {
      return true;
    }
    const auto middle = static_cast<std::size_t>(right - left - 31);
    return right - left >= 32 && find_edge(r + left + 16, middle, edge) != middle;
  }
#endif
  const auto n = static_cast<std::size_t>(right - left + 1);
  return find_edge(r + left, n, edge) != n;
}

// Paints row y (pixels r) from x rightwards while its pixels are not the
// edge, up to limit; gives the first x left as it was (an edge pixel, or
// limit + 1). One pass over the pixels where memchr and a fill would make two.
inline int paint_right(std::uint8_t* r, int y, int x, int limit, std::uint8_t edge,
                       const detail::SpanPainter& painter) {
#if defined(ZORBEL_FILL_VECTORS)
  // Steps of 16 pixels keep x & 7, so one block of colours serves them all.
  const Bytes16 colours = load16(painter.colours_from(y, x));
  const Bytes16 e = splat16(edge);
  for (; x + 63 <= limit; x += 64) {
    const Bytes16 any = (load16(r + x) == e) | (load16(r + x + 16) == e) |
                        (load16(r + x + 32) == e) | (load16(r + x + 48) == e);
    if (bits16(any) != 0) {
      break;
    }
    for (int k = 0; k < 64; k += 16) {
      store16(r + x + k, colours);
    }
  }
  for (; x + 15 <= limit; x += 16) {
    const Bytes16 v = load16(r + x);
    const unsigned equal = bits16(v == e);
    if (equal != 0) {
      const int open = std::countr_zero(equal);
      store16(r + x, select16(splat16(open) > positions16(), colours, v));
      return x + open;
    }
    store16(r + x, colours);
  }
#endif
  for (; x <= limit && r[x] != edge; ++x) {
    r[x] = *painter.colours_from(y, x);
  }
  return x;
}

// The same leftwards from x down to limit; gives the last x left as it was
// (an edge pixel, or limit - 1).
inline int paint_left(std::uint8_t* r, int y, int x, int limit, std::uint8_t edge,
                      const detail::SpanPainter& painter) {
#if defined(ZORBEL_FILL_VECTORS)
  const Bytes16 colours = load16(painter.colours_from(y, x - 15));
  const Bytes16 e = splat16(edge);
  for (; x - 63 >= limit; x -= 64) {
    const Bytes16 any = (load16(r + x - 15) == e) | (load16(r + x - 31) == e) |
                        (load16(r + x - 47) == e) | (load16(r + x - 63) == e);
    if (bits16(any) != 0) {
      break;
    }
    for (int k = 15; k < 64; k += 16) {
      store16(r + x - k, colours);
    }
  }
  for (; x - 15 >= limit; x -= 16) {
    const Bytes16 v = load16(r + x - 15);
    const unsigned equal = bits16(v == e);
    if (equal != 0) {
      const int last = 31 - std::countl_zero(equal);
      store16(r + x - 15, select16(positions16() > splat16(last), colours, v));
      return x - 15 + last;
    }
    store16(r + x - 15, colours);
  }
#endif
  for (; x >= limit && r[x] != edge; --x) {
    r[x] = *painter.colours_from(y, x);
  }
  return x;
}

inline bool taken_at(const RowMarks& m, int x) {
  return (m.taken[x >> 6] >> (x & 63)) & 1;
}

// The first taken x in [from, limit], or limit + 1.
inline int next_taken(const RowMarks& m, int from, int limit) {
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
inline int previous_taken(const RowMarks& m, int from, int limit) {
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
inline int next_untaken(const RowMarks& m, int from) {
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

}  // namespace bgi::fill
