// Reads an indexed (palette) PNG into its colour numbers, for tests that
// check what the program wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/screen_access.h"

namespace support {

struct IndexedPng {
  int width = 0;
  int height = 0;
  std::vector<bgi::Rgb> palette;
  std::vector<std::uint8_t> pixels;  // row-major colour numbers, one byte each

  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Any PNG as 8-bit RGB, alpha dropped, for pictures made by other programs.
struct RgbPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, three bytes a pixel

  bgi::Rgb at(int x, int y) const {
    const std::size_t k = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x));
    return {rgb[k], rgb[k + 1], rgb[k + 2]};
  }
};

// False (with the reason in *error) when the file cannot be read as a PNG.
bool read_rgb_png(const std::string& path, RgbPng* image, std::string* error);

// False (with the reason in *error) when the file cannot be read or is not
// an indexed PNG.
bool read_indexed_png(const std::string& path, IndexedPng* image, std::string* error);

}  // namespace support
