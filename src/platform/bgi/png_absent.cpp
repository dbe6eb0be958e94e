// The build without the PNG writer (the web page's): no PNG output.
#include <string>

#include "platform/bgi/png.h"

namespace bgi {

bool write_png(const std::string& path, std::string* error) {
  if (error != nullptr) {
    *error = "this build has no PNG output";
  }
  return false;
}

bool encode_png(const IndexedPixels&, std::string*, std::string* error, int) {
  if (error != nullptr) {
    *error = "this build has no PNG output";
  }
  return false;
}

bool encode_png(const IndexedImage& image, std::string* bytes, std::string* error, int level) {
  return encode_png(pixels_of(image), bytes, error, level);
}

}  // namespace bgi
