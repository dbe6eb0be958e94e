// Polygons: drawpoly's open outline and fillpoly's filled, closed one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

namespace {

struct Edge {
  double x_top, y_top, x_bottom, y_bottom;
  double slope;  // x per row
};

bool refused(int numpoints, const int* polypoints) {
  if (numpoints < 0 || (numpoints > 0 && polypoints == nullptr)) {
    detail::set_result(grError);
    return true;
  }
  return false;
}

// Each row y of the clip is cut where it crosses the edges (an edge holds
// the rows from its top end up to, not including, its bottom end), and the
// pixels between the 1st and 2nd, 3rd and 4th ... crossing are filled, each
// crossing rounded to its nearest pixel. The edges come in by their tops and
// leave past their bottoms, so a row looks only at the edges it can cross.
void fill_even_odd(std::vector<Edge>& edges) {
  if (edges.empty()) {
    return;
  }
  const detail::ClipRect clip = detail::active_clip();
  std::sort(edges.begin(), edges.end(),
            [](const Edge& a, const Edge& b) { return a.y_top < b.y_top; });
  double bottom = edges.front().y_bottom;
  for (const Edge& e : edges) {
    bottom = std::max(bottom, e.y_bottom);
  }
  const auto first = static_cast<std::int64_t>(std::max<double>(edges.front().y_top, clip.top));
  const auto last = static_cast<std::int64_t>(std::min<double>(bottom, clip.bottom));
  std::vector<const Edge*> active;
  std::vector<double> crossings;
  std::size_t next = 0;
  for (std::int64_t y = first; y <= last; ++y) {
    const auto row = static_cast<double>(y);
    while (next < edges.size() && edges[next].y_top <= row) {
      active.push_back(&edges[next++]);
    }
    std::erase_if(active, [row](const Edge* e) { return row >= e->y_bottom; });
    crossings.clear();
    for (const Edge* e : active) {
      crossings.push_back(e->x_top + (row - e->y_top) * e->slope);
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const double left = std::max<double>(std::floor(crossings[k] + 0.5), clip.left);
      const double right = std::min<double>(std::floor(crossings[k + 1] + 0.5), clip.right);
      if (left <= right) {
        detail::fill_span(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
      }
    }
  }
}

}  // namespace

void drawpoly(int numpoints, const int* polypoints) {
  if (refused(numpoints, polypoints)) {
    return;
  }
  for (int k = 1; k < numpoints; ++k) {
    line(polypoints[2 * k - 2], polypoints[2 * k - 1], polypoints[2 * k], polypoints[2 * k + 1]);
  }
}

void fillpoly(int numpoints, const int* polypoints) {
  if (refused(numpoints, polypoints) || numpoints == 0) {
    return;
  }
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(numpoints));
  for (int k = 0; k < numpoints; ++k) {
    const int next = (k + 1) % numpoints;
    const auto xa = static_cast<double>(detail::to_screen_x(polypoints[2 * k]));
    const auto ya = static_cast<double>(detail::to_screen_y(polypoints[2 * k + 1]));
    const auto xb = static_cast<double>(detail::to_screen_x(polypoints[2 * next]));
    const auto yb = static_cast<double>(detail::to_screen_y(polypoints[2 * next + 1]));
    if (ya < yb) {
      edges.push_back({xa, ya, xb, yb, (xb - xa) / (yb - ya)});
    } else if (yb < ya) {
      edges.push_back({xb, yb, xa, ya, (xa - xb) / (ya - yb)});
    }
  }
  fill_even_odd(edges);
  drawpoly(numpoints, polypoints);
  if (numpoints > 1) {
    line(polypoints[2 * numpoints - 2], polypoints[2 * numpoints - 1], polypoints[0],
         polypoints[1]);
  }
  detail::mark_changed();
}

}  // namespace bgi
