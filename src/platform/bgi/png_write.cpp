// Indexed PNG pictures: the screen (the 16-colour palette, the pixel values
// being the colour numbers) and pictures of any size with a palette of their
// own. The file is put together here around one zlib stream. The web build
// compiles this file over web/zlib.h, whose deflate is the page's port of
// zlib: with the same parameters the page writes the same bytes.
#include <zlib.h>

#include <bit>
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
#include <emmintrin.h>
#endif
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/bgi/png.h"
#include "platform/bgi/screen_state.h"

namespace bgi {

namespace {

void put_u32(std::string* out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 8), static_cast<char>(v)};
  out->append(bytes, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void put_chunk(std::string* out, const char (&type)[5], const std::uint8_t* data,
               std::size_t length) {
  put_u32(out, static_cast<std::uint32_t>(length));
  out->append(type, 4);
  out->append(reinterpret_cast<const char*>(data), length);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  if (length > 0) {
    crc = crc32(crc, data, static_cast<uInt>(length));
  }
  put_u32(out, static_cast<std::uint32_t>(crc));
}

std::uint8_t or_of_bytes(std::uint64_t word) {
  word |= word >> 32;
  word |= word >> 16;
  word |= word >> 8;
  return static_cast<std::uint8_t>(word);
}

// Two pixels (each below 16) to a byte, the left one in the high half; eight
// at a time in a word where the machine is little-endian. Gives the OR of the
// pixels, which tells whether each was below 16.
std::uint8_t pack_nibbles(const std::uint8_t* in, int width, std::uint8_t* out) {
  int x = 0;
  std::uint64_t any = 0;
#if defined(__SSE2__) && !defined(ZORBEL_NO_SIMD)
  // Thirty-two at a time: each 16-bit lane made (left << 4) | right, then the
  // lanes narrowed to bytes.
  const __m128i low = _mm_set1_epi16(0x000F);
  __m128i seen = _mm_setzero_si128();
  auto pairs = [&low](__m128i v) {
    return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, low), 4),
                        _mm_and_si128(_mm_srli_epi16(v, 8), low));
  };
  for (; x + 32 <= width; x += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 16));
    seen = _mm_or_si128(seen, _mm_or_si128(a, b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x / 2), _mm_packus_epi16(pairs(a), pairs(b)));
  }
  any = static_cast<std::uint64_t>(_mm_cvtsi128_si64(seen)) |
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(seen, seen)));
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 8 <= width; x += 8) {
      std::uint64_t w;
      std::memcpy(&w, in + x, 8);
      any |= w;
      // In each 16-bit lane, byte 0 is the left pixel: (left << 4) | right.
      w = ((w & 0x000F000F000F000Full) << 4) | ((w >> 8) & 0x000F000F000F000Full);
      w = (w | (w >> 8)) & 0x0000FFFF0000FFFFull;
      w = (w | (w >> 16)) & 0x00000000FFFFFFFFull;
      const auto packed = static_cast<std::uint32_t>(w);
      std::memcpy(out + x / 2, &packed, 4);
    }
  }
  std::uint8_t bits = or_of_bytes(any);
  for (; x + 1 < width; x += 2) {
    bits |= in[x] | in[x + 1];
    out[x / 2] = static_cast<std::uint8_t>((in[x] << 4) | (in[x + 1] & 15));
  }
  if (x < width) {
    bits |= in[x];
    out[x / 2] = static_cast<std::uint8_t>(in[x] << 4);
  }
  return bits;
}

std::uint8_t copy_bytes(const std::uint8_t* in, int width, std::uint8_t* out) {
  std::memcpy(out, in, static_cast<std::size_t>(width));
  std::uint8_t bits = 0;
  for (int x = 0; x < width; ++x) {
    bits |= in[x];
  }
  return bits;
}

bool pixels_below(const IndexedPixels& picture, std::size_t colours) {
  const std::size_t count =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  for (std::size_t i = 0; i < count; ++i) {
    if (picture.pixels[i] >= colours) {
      return false;
    }
  }
  return true;
}

enum class Packed { ok, pixel_outside_palette, not_compressed };

// A stream for each level, made when first used and then only reset.
struct Deflater {
  z_stream stream{};
  bool made = false;

  bool ready(int level) {
    if (made) {
      return deflateReset(&stream) == Z_OK;
    }
    made = deflateInit2(&stream, level, Z_DEFLATED, kPngWindowBits, kPngMemLevel,
                        Z_DEFAULT_STRATEGY) == Z_OK;
    return made;
  }
};

// The image data: each row a filter byte (none) and its packed pixels, as
// one zlib stream. The streams (their tables are large) and the buffers are
// kept for the next picture, and never freed: a program may still write its
// screen from a handler at exit.
Packed deflate_rows(const IndexedPixels& picture, std::size_t colours, int level,
                    std::string* bytes) {
  constexpr int kLevels = 9;
  struct Kept {
    std::mutex busy;
    Deflater deflaters[kLevels + 1];
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> compressed;
  };
  static Kept* const kept_for_all = new Kept();
  const std::lock_guard<std::mutex> hold(kept_for_all->busy);
  Kept& kept = *kept_for_all;
  level = level < 1 ? 1 : level > kLevels ? kLevels : level;
  Deflater& deflater = kept.deflaters[level];
  if (!deflater.ready(level)) {
    return Packed::not_compressed;
  }
  const bool nibbles = colours <= 16;
  const auto width = static_cast<std::size_t>(picture.width);
  const std::size_t stride = 1 + (nibbles ? (width + 1) / 2 : width);
  kept.rows.resize(stride * static_cast<std::size_t>(picture.height));
  std::uint8_t bits = 0;
  for (int y = 0; y < picture.height; ++y) {
    std::uint8_t* row = kept.rows.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* in = picture.pixels + static_cast<std::size_t>(y) * width;
    row[0] = 0;
    bits |=
        nibbles ? pack_nibbles(in, picture.width, row + 1) : copy_bytes(in, picture.width, row + 1);
  }
  // The OR answers for the usual palettes (16, 256); a look at every pixel
  // for the others.
  if (bits >= colours && !pixels_below(picture, colours)) {
    return Packed::pixel_outside_palette;
  }
  // Rows that zlib's counts cannot hold are not compressed.
  constexpr std::size_t kMostRows = std::size_t{1} << 30;
  if (kept.rows.size() > kMostRows) {
    return Packed::not_compressed;
  }
  z_stream& stream = deflater.stream;
  // deflateBound's room takes the whole stream in one call.
  kept.compressed.resize(deflateBound(&stream, static_cast<uLong>(kept.rows.size())));
  stream.next_in = kept.rows.data();
  stream.avail_in = static_cast<uInt>(kept.rows.size());
  stream.next_out = kept.compressed.data();
  stream.avail_out = static_cast<uInt>(kept.compressed.size());
  const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  if (whole) {
    put_chunk(bytes, "IDAT", kept.compressed.data(), kept.compressed.size() - stream.avail_out);
  }
  stream.next_in = nullptr;
  stream.next_out = nullptr;
  // A screen's buffers are kept; those of a picture scaled far up are not.
  constexpr std::size_t kKeptAtMost = std::size_t{4} << 20;
  if (kept.rows.capacity() > kKeptAtMost) {
    std::vector<std::uint8_t>().swap(kept.rows);
    std::vector<std::uint8_t>().swap(kept.compressed);
  }
  return whole ? Packed::ok : Packed::not_compressed;
}

}  // namespace

bool encode_png(const IndexedPixels& picture, std::string* bytes, std::string* error, int level) {
  auto fail = [error](const std::string& why) {
    if (error) {
      *error = why;
    }
    return false;
  };
  const std::size_t colours = picture.palette.size();
  if (picture.width <= 0 || picture.height <= 0 || picture.pixels == nullptr) {
    return fail("the picture's size does not match its pixels");
  }
  if (colours == 0 || colours > 256) {
    return fail("a palette needs 1 to 256 colours");
  }
  // tRNS holds one alpha per palette entry up to the last transparent one.
  std::vector<std::uint8_t> alphas;
  for (const std::uint8_t entry : picture.transparent) {
    if (entry >= colours) {
      return fail("a transparent entry lies outside the palette");
    }
    if (alphas.size() <= entry) {
      alphas.resize(entry + 1u, 255);
    }
    alphas[entry] = 0;
  }
  bytes->clear();
  bytes->append("\x89PNG\r\n\x1a\n", 8);
  std::uint8_t header[13] = {};
  const auto w = static_cast<std::uint32_t>(picture.width);
  const auto h = static_cast<std::uint32_t>(picture.height);
  for (int k = 0; k < 4; ++k) {
    header[k] = static_cast<std::uint8_t>(w >> (24 - 8 * k));
    header[4 + k] = static_cast<std::uint8_t>(h >> (24 - 8 * k));
  }
  header[8] = colours <= 16 ? 4 : 8;  // bits a pixel
  header[9] = 3;                      // indexed colour; compression, filter, interlace 0
  put_chunk(bytes, "IHDR", header, sizeof header);
  std::vector<std::uint8_t> plte;
  plte.reserve(3 * colours);
  for (const Rgb& c : picture.palette) {
    plte.insert(plte.end(), {c.r, c.g, c.b});
  }
  put_chunk(bytes, "PLTE", plte.data(), plte.size());
  if (!alphas.empty()) {
    put_chunk(bytes, "tRNS", alphas.data(), alphas.size());
  }
  switch (deflate_rows(picture, colours, level, bytes)) {
    case Packed::ok:
      break;
    case Packed::pixel_outside_palette:
      bytes->clear();
      return fail("a pixel lies outside the palette");
    case Packed::not_compressed:
      bytes->clear();
      return fail("cannot compress the picture");
  }
  put_chunk(bytes, "IEND", nullptr, 0);
  return true;
}

bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error, int level) {
  if (image.pixels.size() !=
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    if (error) {
      *error = "the picture's size does not match its pixels";
    }
    return false;
  }
  return encode_png(pixels_of(image), bytes, error, level);
}

bool write_png(const std::string& path, std::string* error) {
  std::string bytes;
  std::string why;
  if (!encode_png(shown_picture_pixels(), &bytes, &why)) {
    if (error) {
      *error = "cannot write " + path + ": " + why;
    }
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    if (error) {
      *error = "cannot open " + path + ": " + std::strerror(errno);
    }
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    if (error) {
      *error = "cannot write " + path + ": " + std::strerror(errno);
    }
    return false;
  }
  return true;
}

}  // namespace bgi
