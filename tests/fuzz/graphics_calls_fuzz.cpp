// Fuzz target for the graphics library's promise that no call reads or writes
// outside the screen, whatever its arguments: the input is a sequence of the
// classic calls of bgi.h (and the row calls and text shapes besides) with
// their arguments (16- and 32-bit extremes among them),
// run under the address and undefined-behaviour sanitizers. With a clipping
// viewport, a drawing call leaves the screen outside the viewport as it was;
// every pixel always holds a colour number 0..15.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/drawn_shapes.h"
#include "platform/bgi/pixel_rows.h"
#include "platform/bgi/screen_access.h"

using fuzz::check;

namespace {

constexpr size_t kScreenBytes = static_cast<size_t>(bgi::kScreenWidth) * bgi::kScreenHeight;
// An image buffer this large or larger is not made (imagesize may ask for 4 GB).
constexpr uint32_t kMostImageBytes = 1u << 21;

struct Viewport {
  int left = 0, top = 0, right = bgi::kScreenWidth - 1, bottom = bgi::kScreenHeight - 1;
  bool clip = true;
};

// The library's viewport as the calls so far have set it.
Viewport viewport;
std::vector<std::vector<uint8_t>> images;  // getimage's buffers, imagesize bytes each

void set_viewport(int left, int top, int right, int bottom, int clip) {
  bgi::setviewport(left, top, right, bottom, clip);
  if (left >= 0 && top >= 0 && right <= bgi::kScreenWidth - 1 && bottom <= bgi::kScreenHeight - 1 &&
      left <= right && top <= bottom) {
    viewport = {left, top, right, bottom, clip != 0};
  }
}

void start() {
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  check(driver == bgi::VGA && mode == bgi::VGAHI);
  viewport = Viewport{};
  images.clear();
}

bool viewport_is_screen() {
  return viewport.left == 0 && viewport.top == 0 && viewport.right == bgi::kScreenWidth - 1 &&
         viewport.bottom == bgi::kScreenHeight - 1;
}

// The checks over every pixel are no part of what the fuzzer should learn
// from: left out of its coverage, they cost it nothing.
#define ZORBEL_NOT_COVERED \
  __attribute__((no_sanitize("coverage", "address", "undefined"), noinline))

// True when the screen outside the viewport is as in `before`.
ZORBEL_NOT_COVERED bool outside_kept(const std::vector<uint8_t>& before) {
  const uint8_t* now = bgi::screen_pixels();
  const auto w = static_cast<size_t>(bgi::kScreenWidth);
  const size_t top = static_cast<size_t>(viewport.top) * w;
  const size_t below = static_cast<size_t>(viewport.bottom + 1) * w;
  if (std::memcmp(now, before.data(), top) != 0 ||
      std::memcmp(now + below, before.data() + below, kScreenBytes - below) != 0) {
    return false;
  }
  for (int y = viewport.top; y <= viewport.bottom; ++y) {
    const size_t row = static_cast<size_t>(y) * w;
    const auto left = static_cast<size_t>(viewport.left);
    const auto right = static_cast<size_t>(viewport.right + 1);
    if (std::memcmp(now + row, before.data() + row, left) != 0 ||
        std::memcmp(now + row + right, before.data() + row + right, w - right) != 0) {
      return false;
    }
  }
  return true;
}

constexpr int kCalls = 50;

// The calls that draw only inside a clipping viewport; the others may change
// the whole screen, or the viewport.
constexpr std::array<bool, kCalls> kKeepsToViewport = [] {
  std::array<bool, kCalls> keeps{};
  keeps.fill(true);
  for (const int other : {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 12, 14, 23,
                          24, 25, 26, 27, 30, 31, 33, 35, 38, 39, 44, 45}) {
    keeps[static_cast<size_t>(other)] = false;
  }
  return keeps;
}();

// Runs call `which`; true when it is a drawing call that keeps to a clipping
// viewport.
bool call(uint8_t which, fuzz::Input& in) {
  auto n = [&in] { return in.number(); };
  switch (which) {
    case 0:
      start();
      return false;
    case 1:
      bgi::closegraph();
      return false;
    case 2:
      bgi::restorecrtmode();
      return false;
    case 3:
      check(bgi::grapherrormsg(n()) != nullptr);
      return false;
    case 4:
      bgi::graphresult();
      return false;
    case 5:
      bgi::cleardevice();
      return false;
    case 6: {
      const int left = n(), top = n(), right = n(), bottom = n();
      set_viewport(left, top, right, bottom, in.byte() % 3);
      return false;
    }
    case 7:
      bgi::clearviewport();
      return true;
    case 8:
      check(bgi::getmaxx() == 639 && bgi::getmaxy() == 479 && bgi::getmaxcolor() == 15);
      return false;
    case 9:
      bgi::setbkcolor(n());
      check(bgi::getbkcolor() >= 0 && bgi::getbkcolor() <= 15);
      return false;
    case 10:
      bgi::setcolor(n());
      check(bgi::getcolor() >= 0 && bgi::getcolor() <= 15);
      return false;
    case 11: {
      const int x1 = n(), y1 = n(), x2 = n(), y2 = n();
      bgi::line(x1, y1, x2, y2);
      return true;
    }
    case 12: {
      const int x = n(), y = n();
      bgi::moveto(x, y);
      return false;
    }
    case 13: {
      const int x = n(), y = n();
      bgi::lineto(x, y);
      return true;
    }
    case 14:
      bgi::getx();
      bgi::gety();
      return false;
    case 15: {
      const int l = n(), t = n(), r = n(), b = n();
      bgi::rectangle(l, t, r, b);
      return true;
    }
    case 16: {
      const int x = n(), y = n(), radius = n();
      bgi::circle(x, y, radius);
      return true;
    }
    case 17: {
      const int x = n(), y = n(), a = n(), b = n(), radius = n();
      bgi::arc(x, y, a, b, radius);
      return true;
    }
    case 18: {
      const int x = n(), y = n(), a = n(), b = n(), rx = n(), ry = n();
      bgi::ellipse(x, y, a, b, rx, ry);
      return true;
    }
    case 19: {
      const int x = n(), y = n(), a = n(), b = n(), radius = n();
      bgi::pieslice(x, y, a, b, radius);
      return true;
    }
    case 20: {
      const int l = n(), t = n(), r = n(), b = n();
      bgi::bar(l, t, r, b);
      return true;
    }
    case 21: {
      const int l = n(), t = n(), r = n(), b = n(), depth = n(), top = n();
      bgi::bar3d(l, t, r, b, depth, top);
      return true;
    }
    case 22: {
      const int x = n(), y = n(), border = n();
      bgi::floodfill(x, y, border);
      return true;
    }
    case 23: {
      const int pattern = n(), colour = n();
      bgi::setfillstyle(pattern, colour);
      return false;
    }
    case 24: {
      std::array<uint8_t, 8> bits{};
      for (uint8_t& row : bits) {
        row = in.byte();
      }
      bgi::setfillpattern(bits, n());
      return false;
    }
    case 25:
      bgi::getfillpattern_style();
      check(bgi::getfillcolor() >= 0 && bgi::getfillcolor() <= 15);
      bgi::fill_pattern_bits(n());
      return false;
    case 26: {
      const int font = n(), direction = n(), size = n();
      bgi::settextstyle(font, direction, size);
      return false;
    }
    case 27: {
      const int h = n(), v = n();
      bgi::settextjustify(h, v);
      return false;
    }
    case 28: {
      const int x = n(), y = n();
      bgi::outtextxy(x, y, in.text(80).c_str());
      return true;
    }
    case 29:
      bgi::outtext(in.text(80).c_str());
      return true;
    case 30: {
      const std::string text = in.text(200);
      bgi::textwidth(text.c_str());
      bgi::textheight(text.c_str());
      return false;
    }
    case 31: {
      const int l = n(), t = n(), r = n(), b = n();
      const uint32_t bytes = bgi::imagesize(l, t, r, b);
      if (bytes == 0 || bytes >= kMostImageBytes) {
        return false;
      }
      std::vector<uint8_t> image(bytes);
      bgi::getimage(l, t, r, b, image.data());
      // Its pixels may be anything afterwards; its header is the call's.
      for (size_t k = 4; k < image.size() && (in.byte() & 1); k += 1 + in.byte()) {
        image[k] = in.byte();
      }
      images.push_back(std::move(image));
      if (images.size() > 4) {
        images.erase(images.begin());
      }
      return false;
    }
    case 32: {
      const int x = n(), y = n(), op = n();
      if (images.empty()) {
        bgi::putimage(x, y, nullptr, op);
      } else {
        bgi::putimage(x, y, images[in.byte() % images.size()].data(), op);
      }
      return true;
    }
    case 33: {
      const int x = n(), y = n();
      check(bgi::getpixel(x, y) <= 15);
      return false;
    }
    case 34: {
      const int x = n(), y = n(), colour = n();
      bgi::putpixel(x, y, colour);
      return true;
    }
    case 35: {
      const int x = n(), y = n();
      const int count = in.byte() * 4;
      std::vector<uint8_t> row(static_cast<size_t>(count));
      bgi::read_pixel_row(x, y, count, row.data());
      for (const uint8_t colour : row) {
        check(colour <= 15);
      }
      return false;
    }
    case 36: {
      const int x = n(), y = n();
      const int count = in.byte() * 4;
      std::vector<uint8_t> row(static_cast<size_t>(count));
      for (uint8_t& colour : row) {
        colour = in.byte();
      }
      bgi::write_pixel_row(x, y, count, row.data());
      return true;
    }
    case 37: {
      const int x = n(), y = n();
      const int count = in.byte() * 4;
      const uint8_t mask = in.byte();
      bgi::map_pixel_row(x, y, count,
                         [mask](uint8_t level) { return static_cast<uint8_t>(level ^ mask); });
      return true;
    }
    case 38: {
      const int x = n(), y = n();
      const bgi::TextShapes shapes = bgi::text_shapes(x, y, in.text(40).c_str());
      check(shapes.square_side >= 1);
      return false;
    }
    case 39: {
      const int style = n(), pattern = n(), thickness = in.byte() % 2 ? 3 : n();
      bgi::setlinestyle(style, static_cast<unsigned>(pattern), thickness);
      bgi::setwritemode(in.byte() % 3);
      const bgi::LineSettings now = bgi::getlinesettings();
      check(now.upattern <= 0xFFFF && (now.thickness == 1 || now.thickness == 3));
      return false;
    }
    case 40: {
      const int dx = n(), dy = n();
      if (in.byte() & 1) {
        bgi::moverel(dx, dy);
        return true;  // draws nothing, so nothing outside either
      }
      bgi::linerel(dx, dy);
      return true;
    }
    case 41: {
      std::vector<int> points(2 * (in.byte() % 12));
      for (int& p : points) {
        p = n();
      }
      const int count = static_cast<int>(points.size() / 2);
      if (in.byte() & 1) {
        bgi::fillpoly(count, points.data());
      } else {
        bgi::drawpoly(count, points.data());
      }
      return true;
    }
    case 42: {
      const int x = n(), y = n(), a = n(), b = n(), rx = n(), ry = n();
      bgi::sector(x, y, a, b, rx, ry);
      bgi::getarccoords();
      return true;
    }
    case 43: {
      const int x = n(), y = n(), rx = n(), ry = n();
      bgi::fillellipse(x, y, rx, ry);
      return true;
    }
    case 44: {
      const int mx = n(), dx = n(), my = n(), dy = n(), font = n(), direction = n();
      bgi::setusercharsize(mx, dx, my, dy);
      bgi::settextstyle_user_size(font, direction);
      return false;
    }
    case 45: {
      const int entry = n(), colour = n(), red = n(), green = n(), blue = n();
      bgi::setpalette(entry, colour);
      bgi::setrgbpalette(entry, red, green, blue);
      check(bgi::nearest_colour(red, green, blue) <= 15);
      return false;
    }
    default: {
      // The common drawing steps again, with screen-sized numbers, so that
      // sequences reach the states drawing leaves.
      const int x = in.byte() * 3 - 60, y = in.byte() * 2 - 30;
      switch (which % 4) {
        case 0:
          bgi::lineto(x, y);
          return true;
        case 1:
          bgi::circle(x, y, in.byte());
          return true;
        case 2:
          bgi::bar(x, y, x + in.byte(), y + in.byte());
          return true;
        default:
          bgi::floodfill(x, y, in.byte());
          return true;
      }
    }
  }
}

}  // namespace

ZORBEL_NOT_COVERED bool colour_numbers_only() {
  const uint8_t* pixels = bgi::screen_pixels();
  uint64_t high = 0;
  for (size_t k = 0; k < kScreenBytes; k += 8) {
    uint64_t word = 0;
    std::memcpy(&word, pixels + k, sizeof word);
    high |= word;
  }
  return (high & 0xF0F0F0F0F0F0F0F0u) == 0;
}

ZORBEL_NOT_COVERED void copy_screen(std::vector<uint8_t>& to) {
  std::memcpy(to.data(), bgi::screen_pixels(), kScreenBytes);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  start();
  // The screen as it was before the drawing calls since the last call that
  // may change it outside the viewport: one copy and one comparison for each
  // run of drawing calls, not for each call.
  static std::vector<uint8_t> before(kScreenBytes);
  bool copied = false;
  while (!in.done()) {
    const auto which = static_cast<uint8_t>(in.byte() % kCalls);
    const bool keeps = kKeepsToViewport[which] && viewport.clip && !viewport_is_screen();
    if (copied && !keeps) {
      check(outside_kept(before));
      copied = false;
    }
    if (keeps && !copied) {
      copy_screen(before);
      copied = true;
    }
    check(call(which, in) == kKeepsToViewport[which]);
  }
  if (copied) {
    check(outside_kept(before));
  }
  check(colour_numbers_only());
  return 0;
}
