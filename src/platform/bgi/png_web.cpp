// Indexed PNG pictures in the web build, which has no libpng: the chunks are
// laid out as libpng lays them out with the settings of png_write.cpp (no
// filter, deflate level 1, 8192-byte IDAT chunks, the zlib header's window
// shrunk for small pictures), and the deflate is the page's zlib port (pako,
// whose output equals zlib's), so a picture made in the page is the native
// tools' picture byte for byte.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bgi/png.h"
#include "platform/bgi/screen_state.h"

namespace bgi {

namespace {

// Deflates the bytes into a zlib stream kept on the JavaScript side; its
// length, or -1 when the page has no deflate.
EM_JS(int, zorbel_png_deflate, (const std::uint8_t* data, int size, int level, int window_bits), {
  const deflate = globalThis.pako && globalThis.pako.deflate;
  if (!deflate) {
    return -1;
  }
  Module.zorbelDeflated =
      deflate(HEAPU8.subarray(data, data + size),
              {level : level, windowBits : window_bits, memLevel : 8, strategy : 0});
  return Module.zorbelDeflated.length;
});

EM_JS(void, zorbel_png_take_deflated, (std::uint8_t * into), {
  HEAPU8.set(Module.zorbelDeflated, into);
  Module.zorbelDeflated = null;
});

constexpr int kLevel = 1;
constexpr std::size_t kIdatBytes = 8192;
constexpr std::size_t kSmallData = 16384;

std::uint32_t crc_of(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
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
  for (std::size_t i = 0; i < size; ++i) {
    crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  }
  return crc;
}

void put_u32(std::string* out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 8), static_cast<char>(v)};
  out->append(bytes, 4);
}

void put_chunk(std::string* out, const char* type, const std::uint8_t* data, std::size_t size) {
  put_u32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out->size();
  out->append(type, 4);
  out->append(reinterpret_cast<const char*>(data), size);
  const auto* typed = reinterpret_cast<const std::uint8_t*>(out->data() + start);
  put_u32(out, crc_of(typed, size + 4, 0xFFFFFFFFu) ^ 0xFFFFFFFFu);
}

// libpng's window: the smallest that holds a small picture's data.
int window_bits_for(std::size_t data_size) {
  int bits = 15;
  if (data_size <= kSmallData) {
    std::size_t half = std::size_t{1} << (bits - 1);
    while (data_size + 262 <= half) {
      half >>= 1;
      --bits;
    }
  }
  return bits;
}

// libpng's second look at the zlib header of a small picture: the window it
// names shrunk to the data, the check bits made good again.
void shrink_header_window(std::uint8_t* header, std::size_t data_size) {
  if (data_size > kSmallData) {
    return;
  }
  unsigned cmf = header[0];
  if ((cmf & 0x0F) != 8 || (cmf & 0xF0) > 0x70) {
    return;
  }
  unsigned info = cmf >> 4;
  unsigned half = 1u << (info + 7);
  if (data_size > half) {
    return;
  }
  do {
    half >>= 1;
    --info;
  } while (info > 0 && data_size <= half);
  cmf = (cmf & 0x0F) | (info << 4);
  header[0] = static_cast<std::uint8_t>(cmf);
  unsigned flags = header[1] & 0xE0u;
  flags += 0x1F - ((cmf << 8) + flags) % 0x1F;
  header[1] = static_cast<std::uint8_t>(flags);
}

}  // namespace

bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) {
      *error = why;
    }
    return false;
  };
  const std::size_t colours = image.palette.size();
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return fail("the picture's size does not match its pixels");
  }
  if (colours == 0 || colours > 256) {
    return fail("a palette needs 1 to 256 colours");
  }
  std::vector<std::uint8_t> alphas;
  for (const std::uint8_t entry : image.transparent) {
    if (entry >= colours) {
      return fail("a transparent entry lies outside the palette");
    }
    if (alphas.size() <= entry) {
      alphas.resize(entry + 1u, 255);
    }
    alphas[entry] = 0;
  }
  for (const std::uint8_t p : image.pixels) {
    if (p >= colours) {
      return fail("a pixel lies outside the palette");
    }
  }
  const int depth = colours <= 16 ? 4 : 8;
  const auto width = static_cast<std::size_t>(image.width);
  const std::size_t stride = depth == 4 ? (width + 1) / 2 : width;
  // Each row after its filter byte (0: none).
  std::vector<std::uint8_t> rows((stride + 1) * static_cast<std::size_t>(image.height), 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    std::uint8_t* out = &rows[y * (stride + 1) + 1];
    const std::uint8_t* in = &image.pixels[y * width];
    if (depth == 8) {
      std::memcpy(out, in, stride);
      continue;
    }
    std::size_t x = 0;
    for (; x + 1 < width; x += 2) {
      out[x / 2] = static_cast<std::uint8_t>((in[x] << 4) | in[x + 1]);
    }
    if (x < width) {
      out[x / 2] = static_cast<std::uint8_t>(in[x] << 4);
    }
  }
  const int deflated_size = zorbel_png_deflate(rows.data(), static_cast<int>(rows.size()), kLevel,
                                               window_bits_for(rows.size()));
  if (deflated_size < 2) {
    return fail("the page has no deflate for PNG output");
  }
  std::vector<std::uint8_t> deflated(static_cast<std::size_t>(deflated_size));
  zorbel_png_take_deflated(deflated.data());
  shrink_header_window(deflated.data(), rows.size());

  bytes->assign("\x89PNG\r\n\x1a\n", 8);
  std::array<std::uint8_t, 13> header{};
  for (int k = 0; k < 4; ++k) {
    header[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(image.width >> (24 - 8 * k));
    header[static_cast<std::size_t>(4 + k)] =
        static_cast<std::uint8_t>(image.height >> (24 - 8 * k));
  }
  header[8] = static_cast<std::uint8_t>(depth);
  header[9] = 3;  // palette
  put_chunk(bytes, "IHDR", header.data(), header.size());
  std::vector<std::uint8_t> plte;
  for (const Rgb& c : image.palette) {
    plte.insert(plte.end(), {c.r, c.g, c.b});
  }
  put_chunk(bytes, "PLTE", plte.data(), plte.size());
  if (!alphas.empty()) {
    put_chunk(bytes, "tRNS", alphas.data(), alphas.size());
  }
  for (std::size_t at = 0; at < deflated.size(); at += kIdatBytes) {
    put_chunk(bytes, "IDAT", deflated.data() + at, std::min(kIdatBytes, deflated.size() - at));
  }
  put_chunk(bytes, "IEND", nullptr, 0);
  return true;
}

bool write_png(const std::string& path, std::string* error) {
  IndexedImage image;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.pixels.assign(screen_pixels(), screen_pixels() + kScreenWidth * kScreenHeight);
  image.palette.assign(palette().begin(), palette().end());
  std::string bytes;
  std::string why;
  if (!encode_png(image, &bytes, &why)) {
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
