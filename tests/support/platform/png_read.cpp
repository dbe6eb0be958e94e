#include "support/platform/png_read.h"

#include <png.h>

#include <cstdio>

namespace support {

namespace {

struct Failure {
  std::string message;
};

void on_error(png_structp png, png_const_charp message) {
  static_cast<Failure*>(png_get_error_ptr(png))->message = message ? message : "libpng error";
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// libpng's longjmp may leave this frame: it holds no object with a destructor,
// and the image's vectors are sized before the rows are read.
bool read_png(std::FILE* file, IndexedPng* image, Failure* failure) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, on_error, on_warning);
  if (png == nullptr) {
    failure->message = "cannot create the PNG reader";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    failure->message = "cannot create the PNG header";
    return false;
  }
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    delete[] rows;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    failure->message = "not an indexed PNG";
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_packing(png);  // one byte per pixel whatever the bit depth
  png_read_update_info(png, info);
  image->width = static_cast<int>(png_get_image_width(png, info));
  image->height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  image->palette.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    image->palette[static_cast<std::size_t>(i)] = {colours[i].red, colours[i].green,
                                                   colours[i].blue};
  }
  const std::size_t width = static_cast<std::size_t>(image->width);
  image->pixels.assign(width * static_cast<std::size_t>(image->height), 0);
  rows = new png_bytep[static_cast<std::size_t>(image->height)];
  for (int y = 0; y < image->height; ++y) {
    rows[y] = image->pixels.data() + static_cast<std::size_t>(y) * width;
  }
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  delete[] rows;
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Any PNG as 8-bit RGB: palettes expanded, grey made RGB, alpha dropped (the
// pictures read here are opaque), 16-bit samples cut to 8.
bool read_rgb(std::FILE* file, RgbPng* image, Failure* failure) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, on_error, on_warning);
  if (png == nullptr) {
    failure->message = "cannot create the PNG reader";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    failure->message = "cannot create the PNG header";
    return false;
  }
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    delete[] rows;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  image->width = static_cast<int>(png_get_image_width(png, info));
  image->height = static_cast<int>(png_get_image_height(png, info));
  const std::size_t stride = 3 * static_cast<std::size_t>(image->width);
  image->rgb.assign(stride * static_cast<std::size_t>(image->height), 0);
  rows = new png_bytep[static_cast<std::size_t>(image->height)];
  for (int y = 0; y < image->height; ++y) {
    rows[y] = image->rgb.data() + static_cast<std::size_t>(y) * stride;
  }
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  delete[] rows;
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool read_rgb_png(const std::string& path, RgbPng* image, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (error) {
      *error = "cannot open " + path;
    }
    return false;
  }
  *image = RgbPng{};
  Failure failure;
  const bool ok = read_rgb(file, image, &failure);
  std::fclose(file);
  if (!ok && error) {
    *error = path + ": " + failure.message;
  }
  return ok;
}

bool read_indexed_png(const std::string& path, IndexedPng* image, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (error) {
      *error = "cannot open " + path;
    }
    return false;
  }
  *image = IndexedPng{};
  Failure failure;
  const bool ok = read_png(file, image, &failure);
  std::fclose(file);
  if (!ok && error) {
    *error = path + ": " + failure.message;
  }
  return ok;
}

}  // namespace support
