#include "render/print_page.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zorbel::render {

namespace {

constexpr char kEsc = '\x1b';
constexpr size_t kBandHeader = 5;  // ESC "*" m n1 n2
constexpr int kMaxBands = 4096;
// A page this large is no print of a screen (the editor's are 640 x 480): a
// stream of 100 KB could otherwise ask for 2 GB of page.
constexpr size_t kMaxDots = size_t{1} << 26;

PrintedPage refused(const std::string& why, size_t at) {
  PrintedPage page;
  page.why = why + " at byte " + std::to_string(at);
  return page;
}

}  // namespace

PrintedPage decode_print_stream(std::string_view stream) {
  if (stream.size() < 2 || stream[0] != kEsc || stream[1] != '1') {
    return refused("not a print stream: it does not begin with ESC \"1\"", 0);
  }
  std::vector<std::string_view> bands;
  size_t at = 2;
  while (at < stream.size()) {
    const std::string band_name = "band " + std::to_string(bands.size() + 1);
    if (stream.size() - at < kBandHeader) {
      return refused("the stream ends inside the header of " + band_name, stream.size());
    }
    if (stream[at] != kEsc || stream[at + 1] != '*') {
      return refused(band_name + " does not begin with ESC \"*\"", at);
    }
    const auto columns = static_cast<size_t>(static_cast<uint8_t>(stream[at + 3])) +
                         256 * static_cast<size_t>(static_cast<uint8_t>(stream[at + 4]));
    if (columns == 0) {
      return refused(band_name + " announces no columns", at);
    }
    const size_t data = at + kBandHeader;
    if (stream.size() - data < columns + 2) {
      return refused("the stream ends inside " + band_name + ", which announces " +
                         std::to_string(columns) + " columns",
                     stream.size());
    }
    if (stream[data + columns] != '\r' || stream[data + columns + 1] != '\n') {
      return refused(band_name + " is not followed by CR LF", data + columns);
    }
    if (bands.size() == kMaxBands) {
      return refused("more than " + std::to_string(kMaxBands) + " bands", at);
    }
    bands.push_back(stream.substr(data, columns));
    at = data + columns + 2;
  }
  if (bands.empty()) {
    return refused("the stream holds no band", at);
  }
  size_t width = 0;
  for (const std::string_view band : bands) {
    width = std::max(width, band.size());
  }
  if (width * bands.size() * 8 > kMaxDots) {
    return refused("the page of " + std::to_string(bands.size()) + " bands " +
                       std::to_string(width) + " columns wide would hold more than " +
                       std::to_string(kMaxDots) + " dots",
                   stream.size());
  }
  PrintedPage printed;
  printed.ok = true;
  bgi::IndexedImage& page = printed.page;
  page.width = static_cast<int>(width);
  page.height = static_cast<int>(bands.size() * 8);
  page.palette = {{255, 255, 255}, {0, 0, 0}};
  page.pixels.assign(width * bands.size() * 8, 0);
  for (size_t b = 0; b < bands.size(); ++b) {
    for (size_t column = 0; column < bands[b].size(); ++column) {
      const auto pins = static_cast<uint8_t>(bands[b][column]);
      for (int pin = 0; pin < 8; ++pin) {
        if ((pins >> (7 - pin)) & 1) {
          page.pixels[(b * 8 + static_cast<size_t>(pin)) * width + column] = 1;
        }
      }
    }
  }
  return printed;
}

}  // namespace zorbel::render
