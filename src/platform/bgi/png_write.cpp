// Indexed PNG pictures: the screen (the 16-colour palette, the pixel values
// being the colour numbers) and pictures of any size with a palette of their
// own. The file is put together here around one zlib stream, so the deflate
// can be tuned to what screens are: long runs, rows repeated, few colours.
#include <zlib.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bgi/png.h"
#include "platform/bgi/screen_state.h"

namespace bgi {

namespace {

// Level 6's lazy matcher, told to follow longer chains for long matches:
// within 1.15 times the size an exhaustive optimiser reaches on drawings, at
// about the time the fastest level took with the copies it used to need.
constexpr int kLevel = 6;
constexpr int kGoodLength = 4;
constexpr int kMaxLazy = 258;
constexpr int kNiceLength = 64;
constexpr int kMaxChain = 256;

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
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  if (length > 0) {  // no data pointer would ask zlib for the starting value
    crc = crc32_z(crc, data, length);
  }
  put_u32(out, static_cast<std::uint32_t>(crc));
}

// True when every pixel is below `colours`: the OR of all the bytes answers
// for the usual palettes (16, 256), a maximum for the others.
bool pixels_within(const std::uint8_t* pixels, std::size_t count, std::size_t colours) {
  if (colours >= 256) {
    return true;
  }
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, pixels + i, 8);
    any |= word;
  }
  std::uint8_t bits = 0;
  for (int shift = 0; shift < 64; shift += 8) {
    bits |= static_cast<std::uint8_t>(any >> shift);
  }
  for (; i < count; ++i) {
    bits |= pixels[i];
  }
  if (bits < colours) {
    return true;
  }
  for (i = 0; i < count; ++i) {
    if (pixels[i] >= colours) {
      return false;
    }
  }
  return true;
}

// Two pixels (each below 16) to a byte, the left one in the high half; eight
// at a time in a word where the machine is little-endian.
void pack_nibbles(const std::uint8_t* in, int width, std::uint8_t* out) {
  int x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 8 <= width; x += 8) {
      std::uint64_t w;
      std::memcpy(&w, in + x, 8);
      // In each 16-bit lane, byte 0 is the left pixel: (left << 4) | right.
      w = ((w & 0x000F000F000F000Full) << 4) | ((w >> 8) & 0x000F000F000F000Full);
      w = (w | (w >> 8)) & 0x0000FFFF0000FFFFull;
      w = (w | (w >> 16)) & 0x00000000FFFFFFFFull;
      const auto packed = static_cast<std::uint32_t>(w);
      std::memcpy(out + x / 2, &packed, 4);
    }
  }
  for (; x + 1 < width; x += 2) {
    out[x / 2] = static_cast<std::uint8_t>((in[x] << 4) | in[x + 1]);
  }
  if (x < width) {
    out[x / 2] = static_cast<std::uint8_t>(in[x] << 4);
  }
}

// The image data: each row a filter byte (none) and its packed pixels,
// deflated as one zlib stream, row by row through a small buffer.
bool deflate_rows(const IndexedPixels& picture, int depth, std::string* idat) {
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return false;
  }
  deflateTune(&stream, kGoodLength, kMaxLazy, kNiceLength, kMaxChain);
  const auto width = static_cast<std::size_t>(picture.width);
  const std::size_t stride = depth == 4 ? (width + 1) / 2 : width;
  std::vector<std::uint8_t> row(1 + stride);  // row[0] stays 0: no filter
  idat->resize(deflateBound(&stream, static_cast<uLong>((1 + stride) * picture.height)));
  stream.next_out = reinterpret_cast<Bytef*>(idat->data());
  stream.avail_out = static_cast<uInt>(idat->size());
  bool good = true;
  for (int y = 0; y < picture.height && good; ++y) {
    const std::uint8_t* in = picture.pixels + static_cast<std::size_t>(y) * width;
    if (depth == 4) {
      pack_nibbles(in, picture.width, row.data() + 1);
    } else {
      std::memcpy(row.data() + 1, in, stride);
    }
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == picture.height ? Z_FINISH : Z_NO_FLUSH;
    const int result = deflate(&stream, flush);
    good = flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK;
  }
  idat->resize(stream.total_out);
  deflateEnd(&stream);
  return good;
}

}  // namespace

bool encode_png(const IndexedPixels& picture, std::string* bytes, std::string* error) {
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
  const std::size_t count =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (!pixels_within(picture.pixels, count, colours)) {
    return fail("a pixel lies outside the palette");
  }
  const int depth = colours <= 16 ? 4 : 8;
  std::string idat;
  if (!deflate_rows(picture, depth, &idat)) {
    return fail("cannot compress the picture");
  }

  bytes->clear();
  bytes->reserve(idat.size() + 3 * colours + alphas.size() + 100);
  bytes->append("\x89PNG\r\n\x1a\n", 8);
  std::uint8_t header[13] = {};
  const auto w = static_cast<std::uint32_t>(picture.width);
  const auto h = static_cast<std::uint32_t>(picture.height);
  for (int k = 0; k < 4; ++k) {
    header[k] = static_cast<std::uint8_t>(w >> (24 - 8 * k));
    header[4 + k] = static_cast<std::uint8_t>(h >> (24 - 8 * k));
  }
  header[8] = static_cast<std::uint8_t>(depth);
  header[9] = 3;  // indexed colour; compression, filter and interlace methods 0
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
  put_chunk(bytes, "IDAT", reinterpret_cast<const std::uint8_t*>(idat.data()), idat.size());
  put_chunk(bytes, "IEND", nullptr, 0);
  return true;
}

bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error) {
  if (image.pixels.size() !=
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    if (error) {
      *error = "the picture's size does not match its pixels";
    }
    return false;
  }
  return encode_png(pixels_of(image), bytes, error);
}

bool write_png(const std::string& path, std::string* error) {
  std::string bytes;
  std::string why;
  if (!encode_png(screen_picture_pixels(), &bytes, &why)) {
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
