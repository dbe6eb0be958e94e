// PNG output of the screen and of any indexed picture (not part of the classic
// interface). A build without libpng has these calls too: they fail and say
// that there is no PNG output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/screen_access.h"

namespace bgi {

// Writes the screen as an indexed PNG (palette() for the colours, pixel values
// = colour numbers). On failure returns false and says why in *error.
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
// The picture as PNG bytes (4 bits a pixel where the palette allows, else 8).
// On failure returns false and says why in *error.
bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error);

}  // namespace bgi
