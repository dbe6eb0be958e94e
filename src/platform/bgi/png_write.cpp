// The screen as an indexed PNG: the 16-colour palette, 4 bits per pixel, the
// pixel values being the colour numbers.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bgi/screen_state.h"

namespace bgi {

namespace {

struct PngFailure {
  std::string message;
};

void on_png_error(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  failure->message = message ? message : "libpng error";
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// Kept apart from write_png so no C++ object with a destructor lives in the
// frame that libpng's longjmp leaves.
bool write_rows(std::FILE* file, png_bytep* rows, PngFailure* failure) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, on_png_error, on_png_warning);
  if (png == nullptr) {
    failure->message = "cannot create the PNG writer";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    failure->message = "cannot create the PNG header";
    return false;
  }
  png_color colours[kColours];
  for (int i = 0; i < kColours; ++i) {
    colours[i].red = palette()[static_cast<std::size_t>(i)].r;
    colours[i].green = palette()[static_cast<std::size_t>(i)].g;
    colours[i].blue = palette()[static_cast<std::size_t>(i)].b;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, kColours);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::string& path, std::string* error) {
  const std::uint8_t* pixels = screen_pixels();
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(kScreenWidth / 2) * kScreenHeight);
  std::vector<png_bytep> rows(kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    std::uint8_t* out = &packed[static_cast<std::size_t>(y) * (kScreenWidth / 2)];
    const std::uint8_t* in = pixels + static_cast<std::size_t>(y) * kScreenWidth;
    for (int x = 0; x < kScreenWidth; x += 2) {
      out[x / 2] = static_cast<std::uint8_t>(((in[x] & 15) << 4) | (in[x + 1] & 15));
    }
    rows[static_cast<std::size_t>(y)] = out;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    if (error) {
      *error = "cannot open " + path + ": " + std::strerror(errno);
    }
    return false;
  }
  PngFailure failure;
  const bool written = write_rows(file, rows.data(), &failure);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    if (error) {
      *error = "cannot write " + path + ": " +
               (written ? std::string("error on closing the file") : failure.message);
    }
    return false;
  }
  return true;
}

}  // namespace bgi
