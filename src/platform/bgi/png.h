// PNG output of the screen and of any indexed picture (not part of the classic
// interface). A build without the PNG writer (the web page's) has these
// calls too: they fail and say that there is no PNG output.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bgi/screen_access.h"

namespace bgi {

// Writes the screen as it is shown (the visual page, its mode's rows, the
// colours the palette gives the numbers) as an indexed PNG, pixel values =
// colour numbers. On failure returns false and says why in *error.
bool write_png(const std::string& path, std::string* error);

// An indexed picture of any size: row-major indices into its palette (at most
// 256 entries); `transparent` lists the entries that show nothing.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> transparent;
};
// An indexed picture's pixels where they lie (the screen's, an image's),
// encoded without a copy: width * height row-major indices at `pixels`.
struct IndexedPixels {
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;
  std::span<const Rgb> palette;
  std::span<const std::uint8_t> transparent;
};
inline IndexedPixels pixels_of(const IndexedImage& image) {
  return {image.width, image.height, image.pixels.data(), image.palette, image.transparent};
}
// The screen as it is now, with the standard palette.
inline IndexedPixels screen_picture_pixels() {
  return {kScreenWidth, kScreenHeight, screen_pixels(), palette(), {}};
}
// The screen as it is shown: the visual page, the mode's rows, the colours
// the palette gives the numbers.
inline IndexedPixels shown_picture_pixels() {
  return {kScreenWidth, shown_rows(), visual_pixels(), shown_palette(), {}};
}

// encode_png's deflate (zlib's): its level, window and hash memory. On the
// sample drawings level 7 comes within 1.05-1.17 times the size of an
// exhaustive optimiser's (optipng -o2); level 8 within 1.07 at 2.2-2.9 times
// the time. A larger memLevel makes screens larger (its blocks are longer),
// a smaller one makes them larger and slower.
inline constexpr int kPngDeflateLevel = 7;
inline constexpr int kPngWindowBits = 15;
inline constexpr int kPngMemLevel = 8;

// The picture as PNG bytes (4 bits a pixel where the palette allows, else 8,
// rows unfiltered). On failure returns false and says why in *error.
// `level` trades size for time (zlib's 1 to 9).
bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error,
                int level = kPngDeflateLevel);
bool encode_png(const IndexedPixels& picture, std::string* bytes, std::string* error,
                int level = kPngDeflateLevel);

}  // namespace bgi
