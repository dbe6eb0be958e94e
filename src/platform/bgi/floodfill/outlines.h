// A shape's outline moving a little from row to row (the "circle" scene of
// bench/bgi_floodfill): the run ahead is found from one look at 16 pixels
// around each end of the run before, and the pixels between are checked with
// no early exit, so the work is much the same from row to row.
#pragma once

#include <algorithm>
#include <bit>

#include "platform/bgi/floodfill/byte_vectors.h"
#include "platform/bgi/floodfill/filler.h"

namespace bgi::fill {

// When row y has not been reached yet and under [left, right] holds one run
// whose ends lie within 8 pixels of left and right, takes that run into
// `run` and says so. Otherwise it changes nothing.
inline bool Filler::take_similar_run(int y, int left, int right, Run& run) {
#if defined(ZORBEL_FILL_VECTORS)
  if (touched(y) || right - left < 16 || left < 8 || right + 8 >= kScreenWidth) {
    return false;
  }
  const std::uint8_t* r = row(y);
  const Bytes16 edge = splat16(edge_);
  // Bit i: pixel from + i is not open (the edge, or beyond the clip).
  auto closed16 = [&](int from) {
    unsigned bits = edges16(r + from, edge);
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
  // No edge may lie inside [start, end]: the probes show their ends, and the
  // pixels between are looked at whole.
  const unsigned lmask = 0xFFFFu << (start - lp);       // bits from start on
  const unsigned rmask = 0xFFFFu >> (15 - (end - rp));  // bits up to end
  if ((lb & lmask) != 0 || (rb & rmask) != 0) {
    return false;
  }
  Bytes16 any{};
  int x = lp + 16;
  auto edges = [&](int from) { return load16(r + from) == edge; };
  for (; x + 63 < rp; x += 64) {
    any |= (edges(x) | edges(x + 16)) | (edges(x + 32) | edges(x + 48));
  }
  for (; x + 15 < rp; x += 16) {
    any |= edges(x);
  }
  if (x < rp) {
    any |= edges(rp - 16);
  }
  if (bits16(any) != 0) {
    return false;
  }
#if defined(ZORBEL_FILL_PLAIN_STORES)
  // The run is at least 17 pixels: 16 at a time, the last 16 ending at `end`.
  mark(y, start, end);
  std::uint8_t* out = row(y);
  const Bytes16 colours = load16(painter_.colours_from(y, start));
  for (x = start; x + 15 < end; x += 16) {
    store16(out + x, colours);
  }
  store16(out + end - 15, load16(painter_.colours_from(y, end - 15)));
#else
  take(y, start, end);
#endif
  run = {start, end};
  return true;
#else
  (void)y, (void)left, (void)right, (void)run;
  return false;
#endif
}

}  // namespace bgi::fill
