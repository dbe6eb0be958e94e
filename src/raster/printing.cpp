#include "raster/printing.h"

#include <cstdio>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "platform/bgi/pixel_rows.h"
#include "platform/dos/printer.h"
#include "vector/renderer.h"

namespace zorbel {

namespace {

constexpr int kBandRows = 8;  // one pin per row, bit 7 the top pin

}  // namespace

void printa() {
  const int size = bgi::getmaxx() + 1;
  const int sizey = bgi::getmaxy() + 1;
  bgi::cleardevice();
  view();

  dos::PrinterStream printer;
  if (!dos::open_printer(&printer)) {
    return;
  }
  char line_spacing[4];
  const int spacing_length = std::snprintf(line_spacing, sizeof line_spacing, "%c1", 27);
  dos::printer_write(&printer, line_spacing, static_cast<size_t>(spacing_length));

  const unsigned char bit_image[5] = {27, 42, 4, static_cast<unsigned char>(size % 256),
                                      static_cast<unsigned char>(size / 256)};
  unsigned char schermo[1024];
  std::uint8_t row[1024];
  for (int y0 = 0; y0 < sizey; y0 += kBandRows) {
    std::memset(schermo, 0, static_cast<size_t>(size));
    // Row by row along the screen's memory; each pixel is read once and then
    // shown inverted, so the order within the band changes nothing.
    for (int k = 0; k < kBandRows; ++k) {
      const unsigned char pin = static_cast<unsigned char>(0x80u >> k);
      const int y = y0 + k;
      bgi::read_pixel_row(0, y, size, row);
      for (int x = 0; x < size; ++x) {
        schermo[x] = static_cast<unsigned char>(schermo[x] | (row[x] != 0 ? pin : 0));
      }
      bgi::map_pixel_row(0, y, size, [](std::uint8_t c) { return 15 - c; });
    }
    dos::printer_write(&printer, bit_image, sizeof bit_image);
    dos::printer_write(&printer, schermo, static_cast<size_t>(size));
    dos::printer_write(&printer, "\r\n", 2);
  }
  dos::close_printer(&printer);
}

}  // namespace zorbel
