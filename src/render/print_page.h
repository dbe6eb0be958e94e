// The page a print stream of the editor prints: ESC "1" (line spacing), then
// bands of ESC "*" m n1 n2 (8-dot bit image of n1 + 256 n2 columns), the
// column bytes (bit 7 the band's top pin) and CR LF.
#pragma once

#include <string>
#include <string_view>

#include "platform/bgi/png.h"

namespace zorbel::render {

struct PrintedPage {
  bool ok = false;
  std::string why;         // when not ok: what is wrong and at which byte
  bgi::IndexedImage page;  // one pixel per dot: 0 paper (white), 1 a dot (black); 8 rows a band
};

// The bands are laid one under the other, 8 dot rows each, as wide as the
// widest band (narrower bands leave paper at their right).
PrintedPage decode_print_stream(std::string_view stream);

}  // namespace zorbel::render
