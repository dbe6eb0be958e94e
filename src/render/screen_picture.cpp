#include "render/screen_picture.h"

#include <cstring>
#include <utility>

namespace zorbel::render {

bgi::IndexedImage scaled(bgi::IndexedImage image, int scale) {
  if (scale <= 1) {
    return image;
  }
  bgi::IndexedImage out;
  out.width = image.width * scale;
  out.height = image.height * scale;
  out.palette = image.palette;
  out.transparent = image.transparent;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  const auto out_width = static_cast<size_t>(out.width);
  for (int py = 0; py < image.height; ++py) {
    uint8_t* row = &out.pixels[static_cast<size_t>(py) * static_cast<size_t>(scale) * out_width];
    const uint8_t* in = &image.pixels[static_cast<size_t>(py) * static_cast<size_t>(image.width)];
    for (int px = 0; px < image.width; ++px) {
      std::memset(row + static_cast<size_t>(px) * static_cast<size_t>(scale), in[px],
                  static_cast<size_t>(scale));
    }
    for (int copy = 1; copy < scale; ++copy) {
      std::memcpy(row + static_cast<size_t>(copy) * out_width, row, out_width);
    }
  }
  return out;
}

bgi::IndexedImage screen_picture(int scale) {
  bgi::IndexedImage image;
  image.width = bgi::kScreenWidth;
  image.height = bgi::kScreenHeight;
  image.pixels.assign(bgi::screen_pixels(),
                      bgi::screen_pixels() + bgi::kScreenWidth * bgi::kScreenHeight);
  image.palette.assign(bgi::palette().begin(), bgi::palette().end());
  return scaled(std::move(image), scale);
}

}  // namespace zorbel::render
