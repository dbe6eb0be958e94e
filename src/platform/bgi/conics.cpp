// Circles, arcs, ellipses and pie slices.
#include <algorithm>
#include <cmath>

#include "platform/bgi/screen_state.h"

namespace bgi {
namespace detail {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The angles from start to end, counter-clockwise: start in [0, 360) and the
// span in [0, 360]. Ends that differ by a whole turn (0 to 360) give the whole
// turn.
struct AngleRange {
  double start, span;

  bool contains(double angle) const {
    if (span >= 360) {
      return true;
    }
    double from_start = std::fmod(angle - start, 360.0);
    if (from_start < 0) {
      from_start += 360;
    }
    return from_start <= span + 1e-9 || from_start >= 360 - 1e-9;
  }
};

AngleRange angle_range(int stangle, int endangle) {
  const std::int64_t st = ((std::int64_t{stangle} % 360) + 360) % 360;
  const std::int64_t en = ((std::int64_t{endangle} % 360) + 360) % 360;
  std::int64_t span = ((en - st) % 360 + 360) % 360;
  if (span == 0 && stangle != endangle) {
    span = 360;
  }
  return {static_cast<double>(st), static_cast<double>(span)};
}

// The parametric angle, in degrees [0, 360), of an offset from the centre
// (y upwards) on an ellipse with these radii.
double angle_of(std::int64_t dx, std::int64_t dy_up, std::int64_t rx, std::int64_t ry) {
  const double ux = rx > 0 ? static_cast<double>(dx) / static_cast<double>(rx) : 0.0;
  const double uy = ry > 0 ? static_cast<double>(dy_up) / static_cast<double>(ry) : 0.0;
  if (ux == 0 && uy == 0) {
    return 0;
  }
  double degrees = std::atan2(uy, ux) * 180 / kPi;
  if (degrees < 0) {
    degrees += 360;
  }
  return degrees;
}

// Whether an offset from the centre lies within an angle range, exactly as
// range.contains(angle_of(...)) decides it, with atan2 only for the offsets
// near one of the range's two ends. Each end is a direction e on the
// ellipse's unit circle, and the sign of the cross product of e with the
// offset's point (dx / rx, dy_up / ry), scaled by rx * ry, tells on which
// side of e the offset lies. Where that product stands clear of zero (the
// angles differ by more than about 6e-5 degrees, against the range's own
// tolerance of 1e-9 degrees and far above rounding) the two signs settle the
// answer; a whole turn needs no angle at all.
class ArcTest {
 public:
  ArcTest(const AngleRange& range, std::int64_t rx, std::int64_t ry)
      : range_(range), rx_(rx), ry_(ry) {
    const double a = static_cast<double>(rx), b = static_cast<double>(ry);
    const double start = range.start * kPi / 180, end = (range.start + range.span) * kPi / 180;
    start_ = {std::cos(start) * a, std::sin(start) * b};
    end_ = {std::cos(end) * a, std::sin(end) * b};
    settled_ = rx > 0 && ry > 0;
  }

  bool contains(std::int64_t dx, std::int64_t dy_up) const {
    if (range_.span >= 360) {
      return true;
    }
    if (!settled_) {
      return exact(dx, dy_up);
    }
    const double x = static_cast<double>(dx), y = static_cast<double>(dy_up);
    return decide(start_.x * y - start_.y * x, end_.x * y - end_.y * x, clearance(x, y), dx, dy_up);
  }

  // Which of (dx, dy_up), (-dx, dy_up), (dx, -dy_up) and (-dx, -dy_up) lie
  // in the range, as bits 0 to 3, for dx, dy_up >= 0: the four share their
  // products.
  unsigned contains_mirrored(std::int64_t dx, std::int64_t dy_up) const {
    if (range_.span >= 360) {
      return 15;
    }
    const std::int64_t xs[4] = {dx, -dx, dx, -dx};
    const std::int64_t ys[4] = {dy_up, dy_up, -dy_up, -dy_up};
    unsigned mask = 0;
    if (!settled_) {
      for (int k = 0; k < 4; ++k) {
        mask |= static_cast<unsigned>(exact(xs[k], ys[k])) << k;
      }
      return mask;
    }
    const double x = static_cast<double>(dx), y = static_cast<double>(dy_up);
    const double clear = clearance(x, y);
    const double ps = start_.x * y, qs = start_.y * x, pe = end_.x * y, qe = end_.y * x;
    const double from_start[4] = {ps - qs, ps + qs, -ps - qs, -ps + qs};
    const double from_end[4] = {pe - qe, pe + qe, -pe - qe, -pe + qe};
    for (int k = 0; k < 4; ++k) {
      mask |= static_cast<unsigned>(decide(from_start[k], from_end[k], clear, xs[k], ys[k])) << k;
    }
    return mask;
  }

  // Calls run(from, to) for each run of offsets dx in [lo, hi] of the row
  // dy_up that lie in the range, each run whole, in order. Along a row each
  // end's cross product is a straight line in dx, near zero only in one
  // window about its root: offsets in the windows are tested one by one, and
  // between them every offset has the answer of the first.
  template <typename Run>
  void for_runs_in_row(std::int64_t lo, std::int64_t hi, std::int64_t dy_up, Run run) const {
    if (range_.span >= 360) {
      run(lo, hi);
      return;
    }
    Window windows[2] = {{lo, hi}, {1, 0}};
    if (settled_) {
      const double y = static_cast<double>(dy_up);
      const double far = static_cast<double>(std::max(-lo, hi));
      const double clear = clearance(far, y);  // at least any offset's of the row
      windows[0] = window(start_.x * y, start_.y, clear, lo, hi);
      windows[1] = window(end_.x * y, end_.y, clear, lo, hi);
    }
    auto in_window = [&](std::int64_t dx) {
      return (dx >= windows[0].from && dx <= windows[0].to) ||
             (dx >= windows[1].from && dx <= windows[1].to);
    };
    auto next_window = [&](std::int64_t dx) {
      std::int64_t next = hi + 1;
      for (const Window& w : windows) {
        if (w.from > dx && w.from <= w.to) {
          next = std::min(next, w.from);
        }
      }
      return next;
    };
    std::int64_t from = 0, to = -1;  // the run being gathered, when from <= to
    bool open = false;
    for (std::int64_t dx = lo; dx <= hi;) {
      const std::int64_t last = in_window(dx) ? dx : next_window(dx) - 1;
      if (contains(dx, dy_up)) {
        if (!open) {
          from = dx;
          open = true;
        }
        to = last;
      } else if (open) {
        run(from, to);
        open = false;
      }
      dx = last + 1;
    }
    if (open) {
      run(from, to);
    }
  }

 private:
  static constexpr double kClear = 1e-6;  // the sine of the smallest clear angle

  struct Window {
    std::int64_t from, to;  // empty when from > to
  };

  // The offsets dx in [lo, hi] where |p - q * dx| may be at most `clear`,
  // with a pixel to spare on each side.
  static Window window(double p, double q, double clear, std::int64_t lo, std::int64_t hi) {
    double from = static_cast<double>(lo), to = static_cast<double>(hi);
    if (q != 0) {
      const double a = (p - clear) / q, b = (p + clear) / q;
      from = std::min(a, b) - 1;
      to = std::max(a, b) + 1;
    } else if (std::fabs(p) > clear) {
      return {1, 0};
    }
    if (to < static_cast<double>(lo) || from > static_cast<double>(hi)) {
      return {1, 0};
    }
    const std::int64_t first =
        from <= static_cast<double>(lo) ? lo : static_cast<std::int64_t>(std::floor(from));
    const std::int64_t last =
        to >= static_cast<double>(hi) ? hi : static_cast<std::int64_t>(std::ceil(to));
    return {std::max(first, lo), std::min(last, hi)};
  }

  bool exact(std::int64_t dx, std::int64_t dy_up) const {
    return range_.contains(angle_of(dx, dy_up, rx_, ry_));
  }

  // At least kClear times the offset's length on the scaled plane.
  double clearance(double x, double y) const {
    return kClear *
           (std::fabs(x) * static_cast<double>(ry_) + std::fabs(y) * static_cast<double>(rx_));
  }

  // from_start > 0: the offset lies past the start; from_end > 0: past the end.
  bool decide(double from_start, double from_end, double clear, std::int64_t dx,
              std::int64_t dy_up) const {
    if (std::fabs(from_start) > clear && std::fabs(from_end) > clear) {
      if (range_.span <= 180) {
        return from_start > 0 && from_end < 0;
      }
      return !(from_end > 0 && from_start < 0);
    }
    return exact(dx, dy_up);
  }

  struct Direction {
    double x, y;
  };

  AngleRange range_;
  std::int64_t rx_, ry_;
  Direction start_{}, end_{};
  bool settled_ = false;
};

// Calls visit(d) for each offset d in [0, limit] for which centre + d or
// centre - d lies in [lo, hi]: at most two short runs, whatever the centre.
template <typename Visit>
void for_offsets_reaching(std::int64_t centre, std::int64_t lo, std::int64_t hi, std::int64_t limit,
                          Visit visit) {
  std::int64_t from1 = std::max<std::int64_t>(0, lo - centre);
  std::int64_t to1 = std::min(limit, hi - centre);
  std::int64_t from2 = std::max<std::int64_t>(0, centre - hi);
  std::int64_t to2 = std::min(limit, centre - lo);
  if (from1 <= to1 && from2 <= to2 && from2 <= to1 + 1 && from1 <= to2 + 1) {
    from1 = std::min(from1, from2);
    to1 = std::max(to1, to2);
    from2 = 1;
    to2 = 0;
  }
  for (std::int64_t d = from1; d <= to1; ++d) {
    visit(d);
  }
  for (std::int64_t d = from2; d <= to2; ++d) {
    visit(d);
  }
}

// Calls mirrored(dx, dy_up) with dx, dy_up >= 0 for every pixel of the
// ellipse outline that can reach the clip, standing for the four offsets
// (+-dx, +-dy_up): the parts where x changes faster are walked along x, the
// others along y, each coordinate rounded to the nearest pixel.
template <typename PlotMirrored>
void ellipse_outline(const ClipRect& clip, std::int64_t cx, std::int64_t cy, std::int64_t rx,
                     std::int64_t ry, PlotMirrored mirrored) {
  const double a = static_cast<double>(rx), b = static_cast<double>(ry);
  const double diagonal = std::sqrt(a * a + b * b);
  const auto x_turn = static_cast<std::int64_t>(
      std::min(static_cast<double>(rx), diagonal > 0 ? std::ceil(a * a / diagonal) : 0.0));
  const auto y_turn = static_cast<std::int64_t>(
      std::min(static_cast<double>(ry), diagonal > 0 ? std::ceil(b * b / diagonal) : 0.0));
  for_offsets_reaching(cx, clip.left, clip.right, x_turn, [&](std::int64_t dx) {
    const double u = rx > 0 ? static_cast<double>(dx) / a : 0.0;
    const double dy = b * std::sqrt(std::max(0.0, 1 - u * u));
    // dy is never negative, so truncation rounds it like floor(dy + 0.5).
    mirrored(dx, static_cast<std::int64_t>(dy + 0.5));
  });
  for_offsets_reaching(cy, clip.top, clip.bottom, y_turn, [&](std::int64_t dy) {
    const double v = ry > 0 ? static_cast<double>(dy) / b : 0.0;
    const double dx = a * std::sqrt(std::max(0.0, 1 - v * v));
    mirrored(static_cast<std::int64_t>(dx + 0.5), dy);
  });
}

void draw_elliptic_arc(std::int64_t cx, std::int64_t cy, const AngleRange& range, std::int64_t rx,
                       std::int64_t ry, int colour) {
  const ClipRect clip = active_clip();
  std::uint8_t* const pixels = screen().bytes();
  const auto value = static_cast<std::uint8_t>(colour & 15);
  auto put = [&](std::int64_t x, std::int64_t y) {
    pixels[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = value;
  };
  // No outline offset goes beyond the radii, so an ellipse whose box lies
  // inside the clip needs no test per pixel.
  if (range.span >= 360 && cx - rx >= clip.left && cx + rx <= clip.right && cy - ry >= clip.top &&
      cy + ry <= clip.bottom) {
    std::uint8_t* const centre =
        pixels + static_cast<std::size_t>(cy) * kScreenWidth + static_cast<std::size_t>(cx);
    ellipse_outline(clip, cx, cy, rx, ry, [centre, value](std::int64_t dx, std::int64_t dy_up) {
      const std::ptrdiff_t down = static_cast<std::ptrdiff_t>(dy_up) * kScreenWidth;
      centre[dx - down] = value;
      centre[-dx - down] = value;
      centre[dx + down] = value;
      centre[-dx + down] = value;
    });
    return;
  }
  const ArcTest test(range, rx, ry);
  ellipse_outline(clip, cx, cy, rx, ry, [&](std::int64_t dx, std::int64_t dy_up) {
    const std::int64_t xs[4] = {cx + dx, cx - dx, cx + dx, cx - dx};
    const std::int64_t ys[4] = {cy - dy_up, cy - dy_up, cy + dy_up, cy + dy_up};
    unsigned on_clip = 0;
    for (int k = 0; k < 4; ++k) {
      on_clip |= static_cast<unsigned>(inside(clip, xs[k], ys[k])) << k;
    }
    if (on_clip == 0) {
      return;
    }
    const unsigned drawn = on_clip & test.contains_mirrored(dx, dy_up);
    for (int k = 0; k < 4; ++k) {
      if ((drawn >> k) & 1) {
        put(xs[k], ys[k]);
      }
    }
  });
}

// The outline, three radii wide (r - 1 .. r + 1) when lines are thick.
void draw_conic_outline(std::int64_t cx, std::int64_t cy, const AngleRange& range, std::int64_t rx,
                        std::int64_t ry, int colour) {
  draw_elliptic_arc(cx, cy, range, rx, ry, colour);
  if (screen().line.thickness == THICK_WIDTH) {
    if (rx > 0 && ry > 0) {
      draw_elliptic_arc(cx, cy, range, rx - 1, ry - 1, colour);
    }
    draw_elliptic_arc(cx, cy, range, rx + 1, ry + 1, colour);
  }
}

// Keeps what getarccoords gives: the centre and the points at the two
// angles, in viewport coordinates.
void note_arc(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  auto along = [](int at, int radius, double cosine) {
    return static_cast<int>(at + std::lround(radius * cosine));
  };
  const double st = stangle * kPi / 180, en = endangle * kPi / 180;
  screen().last_arc = {x,
                       y,
                       along(x, xradius, std::cos(st)),
                       along(y, yradius, -std::sin(st)),
                       along(x, xradius, std::cos(en)),
                       along(y, yradius, -std::sin(en))};
}

// Filled with the fill style, then outlined in the drawing colour: the arc
// and, unless it is a whole turn, the two radii to its ends. A row's half
// width on a circle is the nearest pixel to sqrt(r^2 - dy^2).
void draw_sector(int x, int y, int stangle, int endangle, std::int64_t rx, std::int64_t ry) {
  const ClipRect clip = active_clip();
  const std::int64_t cx = to_screen_x(x), cy = to_screen_y(y);
  const AngleRange range = angle_range(stangle, endangle);
  const ArcTest test(range, rx, ry);
  const std::int64_t top = std::max<std::int64_t>(cy - ry, clip.top);
  const std::int64_t bottom = std::min<std::int64_t>(cy + ry, clip.bottom);
  const double a = static_cast<double>(rx), b = static_cast<double>(ry);
  const double rr = a * a;
  for (std::int64_t sy = top; sy <= bottom; ++sy) {
    const double dy = static_cast<double>(sy - cy);
    double exact = 0;
    if (rx == ry) {
      exact = std::sqrt(std::max(0.0, rr - dy * dy));
    } else {
      const double v = ry > 0 ? dy / b : 0.0;
      exact = a * std::sqrt(std::max(0.0, 1 - v * v));
    }
    const auto half = static_cast<std::int64_t>(std::floor(exact + 0.5));
    const std::int64_t left = std::max<std::int64_t>(cx - half, clip.left);
    const std::int64_t right = std::min<std::int64_t>(cx + half, clip.right);
    if (left > right) {
      continue;
    }
    if (range.span >= 360) {
      fill_span(static_cast<int>(sy), static_cast<int>(left), static_cast<int>(right));
      continue;
    }
    // Runs of pixels inside the angles, each filled as one span.
    test.for_runs_in_row(left - cx, right - cx, cy - sy, [&](std::int64_t from, std::int64_t to) {
      fill_span(static_cast<int>(sy), static_cast<int>(cx + from), static_cast<int>(cx + to));
    });
  }
  const int colour = screen().colour;
  draw_conic_outline(cx, cy, range, rx, ry, colour);
  if (range.span < 360) {
    const double start = range.start * kPi / 180;
    const double end = (range.start + range.span) * kPi / 180;
    auto end_x = [&](double t) {
      return cx + static_cast<std::int64_t>(std::lround(a * std::cos(t)));
    };
    auto end_y = [&](double t) {
      return cy - static_cast<std::int64_t>(std::lround(b * std::sin(t)));
    };
    const bool thick = screen().line.thickness == THICK_WIDTH;
    draw_line_with(clip, cx, cy, end_x(start), end_y(start), colour, 0xFFFF, thick, false);
    draw_line_with(clip, cx, cy, end_x(end), end_y(end), colour, 0xFFFF, thick, false);
  }
  mark_changed();
}

}  // namespace

}  // namespace detail

using detail::screen;

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) {
    return;
  }
  detail::note_arc(x, y, stangle, endangle, xradius, yradius);
  detail::draw_conic_outline(detail::to_screen_x(x), detail::to_screen_y(y),
                             detail::angle_range(stangle, endangle), xradius, yradius,
                             screen().colour);
  detail::mark_changed();
}

void circle(int x, int y, int radius) {
  ellipse(x, y, 0, 360, radius, radius);
}

void arc(int x, int y, int stangle, int endangle, int radius) {
  ellipse(x, y, stangle, endangle, radius, radius);
}

void pieslice(int x, int y, int stangle, int endangle, int radius) {
  sector(x, y, stangle, endangle, radius, radius);
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) {
    return;
  }
  detail::note_arc(x, y, stangle, endangle, xradius, yradius);
  detail::draw_sector(x, y, stangle, endangle, xradius, yradius);
}

void fillellipse(int x, int y, int xradius, int yradius) {
  sector(x, y, 0, 360, xradius, yradius);
}

ArcCoords getarccoords() {
  return screen().last_arc;
}

void getaspectratio(int* xasp, int* yasp) {
  if (xasp != nullptr) {
    *xasp = screen().aspect_x;
  }
  if (yasp != nullptr) {
    *yasp = screen().aspect_y;
  }
}

void setaspectratio(int xasp, int yasp) {
  screen().aspect_x = xasp;
  screen().aspect_y = yasp;
}

}  // namespace bgi
