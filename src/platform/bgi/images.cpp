// Images: a 4-byte header (width and height as little-endian 16-bit
// numbers) followed by the rows of colour numbers, one byte per pixel.
#include <algorithm>
#include <cstring>

#include "platform/bgi/screen_state.h"

namespace bgi {

using detail::screen;

namespace {

constexpr std::uint32_t kHeaderBytes = 4;
constexpr std::int64_t kMaxSide = 0xFFFF;

struct Extent {
  std::int64_t left, top, width, height;
};

// The rectangle in screen coordinates, corners in any order; false when a
// side does not fit the header.
bool image_extent(int left, int top, int right, int bottom, Extent* extent) {
  const std::int64_t l = std::min(left, right), r = std::max(left, right);
  const std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  const std::int64_t width = r - l + 1, height = b - t + 1;
  if (width > kMaxSide || height > kMaxSide) {
    return false;
  }
  *extent = {detail::to_screen_x(l), detail::to_screen_y(t), width, height};
  return true;
}

void write_u16(std::uint8_t* at, std::int64_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::int64_t read_u16(const std::uint8_t* at) {
  return at[0] | (at[1] << 8);
}

}  // namespace

std::uint32_t imagesize(int left, int top, int right, int bottom) {
  Extent e{};
  if (!image_extent(left, top, right, bottom, &e)) {
    detail::set_result(grError);
    return 0;
  }
  return kHeaderBytes + static_cast<std::uint32_t>(e.width * e.height);
}

// Pixels of the rectangle that lie off the screen are stored as 0.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
  Extent e{};
  if (bitmap == nullptr || !image_extent(left, top, right, bottom, &e)) {
    return;
  }
  auto* out = static_cast<std::uint8_t*>(bitmap);
  write_u16(out, e.width);
  write_u16(out + 2, e.height);
  std::uint8_t* data = out + kHeaderBytes;
  const std::int64_t x0 = std::max<std::int64_t>(e.left, 0);
  const std::int64_t x1 = std::min<std::int64_t>(e.left + e.width, kScreenWidth);
  const bool whole_rows = (x0 == e.left && x1 == e.left + e.width);
  const std::uint8_t* pixels = screen().bytes();
  if (e.left == 0 && e.width == kScreenWidth) {
    // Full-width rows lie back to back both on the screen and in the image.
    const std::int64_t first = std::clamp<std::int64_t>(e.top, 0, kScreenHeight);
    const std::int64_t last = std::clamp<std::int64_t>(e.top + e.height, 0, kScreenHeight);
    std::memset(data, 0, static_cast<std::size_t>((first - e.top) * e.width));
    std::memcpy(data + (first - e.top) * e.width, pixels + first * kScreenWidth,
                static_cast<std::size_t>((last - first) * kScreenWidth));
    std::memset(data + (last - e.top) * e.width, 0,
                static_cast<std::size_t>((e.top + e.height - last) * e.width));
    return;
  }
  for (std::int64_t row = 0; row < e.height; ++row) {
    std::uint8_t* dst = data + row * e.width;
    const std::int64_t y = e.top + row;
    if (y < 0 || y >= kScreenHeight || x0 >= x1) {
      std::memset(dst, 0, static_cast<std::size_t>(e.width));
      continue;
    }
    if (!whole_rows) {
      std::memset(dst, 0, static_cast<std::size_t>(e.width));
    }
    std::memcpy(dst + (x0 - e.left), pixels + y * kScreenWidth + x0,
                static_cast<std::size_t>(x1 - x0));
  }
}

namespace {

template <typename Op>
void blend_row(std::uint8_t* dst, const std::uint8_t* src, std::size_t n, Op op) {
  for (std::size_t i = 0; i < n; ++i) {
    dst[i] = static_cast<std::uint8_t>(op(dst[i], src[i]) & 15);
  }
}

// COPY_PUT: the image may hold any bytes, the screen keeps their low four
// bits. The buffers never overlap, which lets the compiler copy in vectors.
void copy_low_nibbles(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src,
                      std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    dst[i] = src[i] & 15;
  }
}

}  // namespace

void putimage(int left, int top, const void* bitmap, int op) {
  if (bitmap == nullptr) {
    return;
  }
  const auto* in = static_cast<const std::uint8_t*>(bitmap);
  const std::int64_t width = read_u16(in), height = read_u16(in + 2);
  const std::uint8_t* data = in + kHeaderBytes;
  const detail::ClipRect clip = detail::active_clip();
  const std::int64_t sx = detail::to_screen_x(left), sy = detail::to_screen_y(top);
  const std::int64_t x0 = std::max<std::int64_t>(sx, clip.left);
  const std::int64_t x1 = std::min<std::int64_t>(sx + width - 1, clip.right);
  const std::int64_t y0 = std::max<std::int64_t>(sy, clip.top);
  const std::int64_t y1 = std::min<std::int64_t>(sy + height - 1, clip.bottom);
  if (x0 > x1 || y0 > y1) {
    return;
  }
  const auto n = static_cast<std::size_t>(x1 - x0 + 1);
  std::uint8_t* pixels = screen().bytes();
  if ((op < XOR_PUT || op > NOT_PUT) && width == kScreenWidth && n == kScreenWidth) {
    // Full-width rows lie back to back both in the image and on the screen.
    copy_low_nibbles(pixels + y0 * kScreenWidth, data + (y0 - sy) * width,
                     static_cast<std::size_t>(y1 - y0 + 1) * kScreenWidth);
    detail::mark_changed();
    return;
  }
  for (std::int64_t y = y0; y <= y1; ++y) {
    std::uint8_t* dst = pixels + y * kScreenWidth + x0;
    const std::uint8_t* src = data + (y - sy) * width + (x0 - sx);
    switch (op) {
      case XOR_PUT:
        blend_row(dst, src, n, [](int d, int s) { return d ^ s; });
        break;
      case OR_PUT:
        blend_row(dst, src, n, [](int d, int s) { return d | s; });
        break;
      case AND_PUT:
        blend_row(dst, src, n, [](int d, int s) { return d & s; });
        break;
      case NOT_PUT:
        blend_row(dst, src, n, [](int, int s) { return ~s; });
        break;
      default:
        blend_row(dst, src, n, [](int, int s) { return s; });
        break;
    }
  }
  detail::mark_changed();
}

}  // namespace bgi
