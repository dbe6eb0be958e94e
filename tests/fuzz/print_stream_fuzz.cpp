// Fuzz target for the print-stream decoder of zorbel-render --print: no input
// may crash it or make it build a page out of proportion to the input, and a
// page it decodes is the stream's bands laid out as dots.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "render/print_page.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  const zorbel::render::PrintedPage printed = zorbel::render::decode_print_stream(stream);
  if (!printed.ok) {
    check(!printed.why.empty());
    return 0;
  }
  const bgi::IndexedImage& page = printed.page;
  check(page.width > 0 && page.height > 0 && page.height % 8 == 0);
  check(page.pixels.size() == static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
  // Each band is at least 8 bytes of stream (header, one column, CR LF) and
  // as wide as its columns, so the page never outgrows the stream's square.
  check(static_cast<size_t>(page.width) <= size && static_cast<size_t>(page.height) <= size);
  size_t dots = 0;
  for (const uint8_t pixel : page.pixels) {
    check(pixel <= 1);
    dots += pixel;
  }
  // Every dot is a set bit of a column byte of the stream.
  size_t bits = 0;
  for (const char c : stream) {
    bits += static_cast<size_t>(__builtin_popcount(static_cast<unsigned char>(c)));
  }
  check(dots <= bits);
  return 0;
}
