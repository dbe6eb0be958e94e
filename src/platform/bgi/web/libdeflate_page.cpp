#include <emscripten.h>

#include <algorithm>
#include <array>

#include "libdeflate.h"

struct libdeflate_compressor {
  int level;
};

namespace {

// Deflates into a zlib stream kept on the JavaScript side; its length, or -1
// when the page has no deflate.
EM_JS(int, zorbel_page_deflate, (const void* data, int size, int level), {
  const deflate = globalThis.pako && globalThis.pako.deflate;
  if (!deflate) {
    return -1;
  }
  Module.zorbelDeflated = deflate(HEAPU8.subarray(data, data + size), {level : level});
  return Module.zorbelDeflated.length;
});

EM_JS(void, zorbel_page_take_deflated, (void* into), {
  HEAPU8.set(Module.zorbelDeflated, into);
  Module.zorbelDeflated = null;
});

// The JavaScript deflate above zlib's level 3 takes two to three times as
// long for files a fifth smaller: the page stays at 3 at the most.
constexpr int kMostZlibLevel = 3;

}  // namespace

libdeflate_compressor* libdeflate_alloc_compressor(int level) {
  return new libdeflate_compressor{std::clamp(level, 0, kMostZlibLevel)};
}

void libdeflate_free_compressor(libdeflate_compressor* compressor) {
  delete compressor;
}

std::size_t libdeflate_zlib_compress_bound(libdeflate_compressor*, std::size_t size) {
  // Stored blocks at worst: five bytes a block of at most 16383, the header and the check.
  return size + 5 * (size / 16383 + 1) + 6;
}

std::size_t libdeflate_zlib_compress(libdeflate_compressor* compressor, const void* in,
                                     std::size_t size, void* out, std::size_t capacity) {
  const int length = zorbel_page_deflate(in, static_cast<int>(size), compressor->level);
  if (length < 0 || static_cast<std::size_t>(length) > capacity) {
    return 0;
  }
  zorbel_page_take_deflated(out);
  return static_cast<std::size_t>(length);
}

std::uint32_t libdeflate_crc32(std::uint32_t crc, const void* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      t[n] = c;
    }
    return t;
  }();
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}
