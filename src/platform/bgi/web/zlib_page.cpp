#include <emscripten.h>

#include <array>
#include <cstdint>

#include "zlib.h"

struct zorbel_deflate_settings {
  int level;
  int window_bits;
  int mem_level;
  int strategy;
};

namespace {

// Deflates into a zlib stream kept on the JavaScript side; its length, or -1
// when the page has no deflate.
EM_JS(int, zorbel_page_deflate,
      (const void* data, int size, int level, int window_bits, int mem_level, int strategy), {
        const deflate = globalThis.pako && globalThis.pako.deflate;
        if (!deflate) {
          return -1;
        }
        Module.zorbelDeflated = deflate(
            HEAPU8.subarray(data, data + size),
            {level : level, windowBits : window_bits, memLevel : mem_level, strategy : strategy});
        return Module.zorbelDeflated.length;
      });

EM_JS(void, zorbel_page_take_deflated, (void* into), {
  HEAPU8.set(Module.zorbelDeflated, into);
  Module.zorbelDeflated = null;
});

EM_JS(void, zorbel_page_drop_deflated, (), { Module.zorbelDeflated = null; });

}  // namespace

int deflateInit2(z_streamp stream, int level, int method, int window_bits, int mem_level,
                 int strategy) {
  if (stream == nullptr || method != Z_DEFLATED || level < 0 || level > 9 || window_bits < 9 ||
      window_bits > 15 || mem_level < 1 || mem_level > 9) {
    return Z_STREAM_ERROR;
  }
  stream->state = new zorbel_deflate_settings{level, window_bits, mem_level, strategy};
  return deflateReset(stream);
}

int deflateReset(z_streamp stream) {
  if (stream == nullptr || stream->state == nullptr) {
    return Z_STREAM_ERROR;
  }
  stream->total_in = 0;
  stream->total_out = 0;
  stream->msg = nullptr;
  return Z_OK;
}

int deflateEnd(z_streamp stream) {
  if (stream == nullptr || stream->state == nullptr) {
    return Z_STREAM_ERROR;
  }
  delete stream->state;
  stream->state = nullptr;
  return Z_OK;
}

uLong deflateBound(z_streamp, uLong source_length) {
  // Stored blocks at worst: five bytes a block of at most 16383, the header
  // and the check.
  return source_length + 5 * (source_length / 16383 + 1) + 6;
}

int deflate(z_streamp stream, int flush) {
  if (stream == nullptr || stream->state == nullptr || flush != Z_FINISH) {
    return Z_STREAM_ERROR;
  }
  const zorbel_deflate_settings& s = *stream->state;
  const int length = zorbel_page_deflate(stream->next_in, static_cast<int>(stream->avail_in),
                                         s.level, s.window_bits, s.mem_level, s.strategy);
  if (length < 0) {
    return Z_BUF_ERROR;
  }
  if (static_cast<uInt>(length) > stream->avail_out) {
    zorbel_page_drop_deflated();
    return Z_BUF_ERROR;
  }
  zorbel_page_take_deflated(stream->next_out);
  stream->next_in += stream->avail_in;
  stream->total_in += stream->avail_in;
  stream->avail_in = 0;
  stream->next_out += length;
  stream->avail_out -= static_cast<uInt>(length);
  stream->total_out += static_cast<uLong>(length);
  return Z_STREAM_END;
}

uLong crc32(uLong crc, const Bytef* data, uInt length) {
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
  auto c = static_cast<std::uint32_t>(~crc);
  for (uInt i = 0; i < length; ++i) {
    c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  }
  return static_cast<uLong>(~c);
}
