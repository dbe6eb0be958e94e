// Flood fill: the 4-connected region around a seed, up to the border colour
// and the clip, painted with the fill style. Each row keeps one bit per pixel
// for the pixels taken into the region; the marks, not the pixels, say a
// pixel is done (painting may write the border colour), so every pixel is
// taken once and the fill always ends. The fast paths beside this file each
// say what they speed up.
#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

#include "platform/bgi/floodfill/corridors.h"
#include "platform/bgi/floodfill/filler.h"
#include "platform/bgi/floodfill/many_runs.h"
#include "platform/bgi/floodfill/open_rows.h"
#include "platform/bgi/floodfill/outlines.h"
#include "platform/bgi/floodfill/row_scans.h"

namespace bgi {

namespace fill {

Filler::Filler(const detail::ClipRect& clip, std::uint8_t edge, std::uint32_t stamp, Marks& marks,
               std::vector<Task>& work, std::vector<std::uint64_t>& pool)
    : pixels_(detail::screen().bytes()),
      clip_(clip),
      edge_(edge),
      stamp_(stamp),
      marks_(marks),
      work_(work),
      pool_(pool) {
  for (int w = 0; w < kWords; ++w) {
    clip_bits_[w] = word_range(w, clip.left, clip.right);
  }
}

// The region is taken run by run, each run whole: the seed's run first, then
// every taken run has both of its neighbouring rows looked at. One run is
// followed from row to row at once; the others met are listed as tasks and
// taken last listed, first done.
void Filler::run(int x, int y) {
  const int right = paint_right(row(y), y, x, clip_.right, edge_, painter_) - 1;
  const int left =
      x > clip_.left ? paint_left(row(y), y, x - 1, clip_.left, edge_, painter_) + 1 : x;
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

// Follows a taken run from row to row while each next row holds a run under
// it; everything else met on the way goes on the work list.
void Filler::follow_runs(Task task) {
  look_behind_all(task);
  bool same_again = true;
  for (;;) {
    // From here on nothing behind the task's run is left to look at.
    if (task.left == 0 && task.right == kScreenWidth - 1 && clip_.left == 0 &&
        clip_.right == kScreenWidth - 1) {
      take_open_rows(task);
    }
    walk_narrow(task);
    // While the row ahead holds exactly the same run, take it with no more
    // looking; tried when the last step found the same run, since a run
    // that moves mostly goes on moving.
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
void Filler::look_behind_all(Task& task) {
  const int behind = task.y - task.dir;
  if (row_inside(behind)) {
    look_behind(behind, task, task.left, std::min(task.right, task.from_left - 1));
    look_behind(behind, task, std::max(task.left, task.from_right + 1), task.right);
  }
  task.from_left = task.left;
  task.from_right = task.right;
}

// Takes the runs of row `behind` that meet [left, right] of the task's run.
void Filler::look_behind(int behind, const Task& task, int left, int right) {
  if (left > right) {
    return;
  }
  Found found;
  take_runs(behind, left, right, found);
  list_found(behind, -task.dir, task.left, task.right, found, 0);
}

// Finds and takes every run of available pixels (open and not taken) of row
// y that meets [left, right]; a run may reach beyond either end. A row the
// fill has not reached is searched and painted in one pass; in a reached row
// the runs are found on the pixels and the marks. Past kManyRuns runs the
// rest of the row is taken as bits.
void Filler::take_runs(int y, int left, int right, Found& found) {
  const bool fresh = !touched(y);
  if (!fresh && whole(y)) {
    return;
  }
  const RowMarks& m = marks_.row[y];
  std::uint8_t* r = row(y);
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
      const int end = paint_right(r, y, x, clip_.right, edge_, painter_) - 1;
      const int start = x == left && x > clip_.left
                            ? paint_left(r, y, x - 1, clip_.left, edge_, painter_) + 1
                            : x;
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
      start = last_edge(r, x - 1, clip_.left, edge_) + 1;
      start = previous_taken(m, x - 1, start) + 1;
    }
    if (x < clip_.right && r[x + 1] != edge_ && !taken_at(m, x + 1)) {
      end = first_edge(r, x + 1, clip_.right, edge_) - 1;
      end = next_taken(m, x + 1, end) - 1;
    }
    take(y, start, end);
    found.runs[found.count++] = {start, end};
    x = end + 2;  // end + 1 is not available
  }
}

// Lists the runs (from the one numbered `first` on) and bits found in row y,
// to be followed on in direction dir from the part [from_left, from_right]
// of row y - dir.
void Filler::list_found(int y, int dir, int from_left, int from_right, const Found& found,
                        int first) {
  for (int k = first; k < found.count; ++k) {
    work_.push_back({y, dir, found.runs[k].left, found.runs[k].right, from_left, from_right, -1});
  }
  if (found.has_bits) {
    push_bits(y, dir, found.bits, found.lo, found.hi);
  }
}

void Filler::mark(int y, int left, int right) {
#if defined(ZORBEL_FILL_PLAIN_STORES)
  if (!touched(y)) {
    // The row's first marks are written over the old ones, with no clearing.
    const int lo = left >> 6, hi = right >> 6;
    marks_.stamp[y] = stamp_;
    marks_.open_known[y] = 0;
    for (int w = 0; w < kWords; ++w) {
      marks_.row[y].taken[w] = w < lo || w > hi ? 0 : word_range(w, left, right);
    }
    return;
  }
#endif
  RowMarks& m = marks(y);
  if ((left >> 6) == (right >> 6)) {
    m.taken[left >> 6] |= bit_range(left & 63, right & 63);
    return;
  }
  const int first = left >> 6, last = right >> 6;
  const std::uint64_t first_bits = kAll << (left & 63), last_bits = kAll >> (63 - (right & 63));
  // One loop with both end masks: a loop of plain stores would become a call
  // of memset for a few words.
  for (int w = first; w <= last; ++w) {
    m.taken[w] |= (w == first ? first_bits : kAll) & (w == last ? last_bits : kAll);
  }
}

}  // namespace fill

void floodfill(int x, int y, int border) {
  using detail::screen;
  const detail::ClipRect clip = detail::active_clip();
  const std::int64_t sx = detail::to_screen_x(x), sy = detail::to_screen_y(y);
  const auto edge = static_cast<std::uint8_t>(border & 15);
  if (!detail::inside(clip, sx, sy) ||
      screen().bytes()[static_cast<std::size_t>(sy * kScreenWidth + sx)] == edge) {
    return;
  }
  // A row's marks are valid only while its stamp is the fill's number, so
  // nothing is cleared between fills.
  static fill::Marks marks;
  static std::uint32_t last_stamp = 0;
  // Each task is a taken part of a row, and a pixel is taken once, so the
  // lists stay within the clip's pixel count.
  static std::vector<fill::Task> work;
  static std::vector<std::uint64_t> pool;
  if (++last_stamp == 0) {
    std::fill(std::begin(marks.stamp), std::end(marks.stamp), 0);
    std::fill(std::begin(marks.whole), std::end(marks.whole), 0);
    last_stamp = 1;
  }
  work.clear();
  pool.clear();
  try {
    fill::Filler(clip, edge, last_stamp, marks, work, pool)
        .run(static_cast<int>(sx), static_cast<int>(sy));
  } catch (const std::bad_alloc&) {
    detail::set_result(grNoFloodMem);
  }
  detail::mark_changed();
}

}  // namespace bgi
