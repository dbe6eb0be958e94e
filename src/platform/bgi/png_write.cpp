// Indexed PNG pictures: the screen (the 16-colour palette, the pixel values
// being the colour numbers) and pictures of any size with a palette of their own.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bgi/png.h"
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

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

struct PngLayout {
  int width, height, depth;
  const png_color* colours;
  int colour_count;
  const png_byte* alphas;
  int alpha_count;
};

// Kept apart from encode_png so no C++ object with a destructor lives in the
// frame that libpng's longjmp leaves.
bool write_rows(std::string* out, const PngLayout& layout, png_bytep* rows, PngFailure* failure) {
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
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, append_bytes, no_flush);
  // The fastest deflate: a screen is mostly runs, which it packs well enough,
  // and pictures are written often (every screenshot, every drawing rendered).
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width),
               static_cast<png_uint_32>(layout.height), layout.depth, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, layout.colours, layout.colour_count);
  if (layout.alpha_count > 0) {
    png_set_tRNS(png, info, layout.alphas, layout.alpha_count, nullptr);
  }
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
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
  std::vector<png_color> palette(colours);
  for (std::size_t i = 0; i < colours; ++i) {
    palette[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
  }
  // tRNS holds one alpha per palette entry up to the last transparent one.
  std::vector<png_byte> alphas;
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
  const std::size_t stride =
      depth == 4 ? (static_cast<std::size_t>(image.width) + 1) / 2 : image.width;
  std::vector<std::uint8_t> packed(stride * static_cast<std::size_t>(image.height));
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* out = &packed[static_cast<std::size_t>(y) * stride];
    const std::uint8_t* in = &image.pixels[static_cast<std::size_t>(y) * image.width];
    if (depth == 8) {
      std::memcpy(out, in, stride);
    } else {
      int x = 0;
      for (; x + 1 < image.width; x += 2) {
        out[x / 2] = static_cast<std::uint8_t>((in[x] << 4) | in[x + 1]);
      }
      if (x < image.width) {
        out[x / 2] = static_cast<std::uint8_t>(in[x] << 4);
      }
    }
    rows[static_cast<std::size_t>(y)] = out;
  }
  const PngLayout layout{image.width,
                         image.height,
                         depth,
                         palette.data(),
                         static_cast<int>(colours),
                         alphas.data(),
                         static_cast<int>(alphas.size())};
  PngFailure failure;
  bytes->clear();
  if (!write_rows(bytes, layout, rows.data(), &failure)) {
    return fail(failure.message);
  }
  return true;
}

bool write_png(const std::string& path, std::string* error) {
  IndexedImage image;
  image.width = kScreenWidth;
  image.height = shown_rows();
  image.pixels.assign(visual_pixels(), visual_pixels() + kScreenWidth * shown_rows());
  image.palette.assign(shown_palette().begin(), shown_palette().end());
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
