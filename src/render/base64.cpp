#include "render/base64.h"

#include <cstdint>

namespace zorbel::render {

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t k = 0;
  for (; k + 2 < bytes.size(); k += 3) {
    const uint32_t group = static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])) << 16 |
                           static_cast<uint32_t>(static_cast<uint8_t>(bytes[k + 1])) << 8 |
                           static_cast<uint8_t>(bytes[k + 2]);
    out += kDigits[group >> 18];
    out += kDigits[(group >> 12) & 63];
    out += kDigits[(group >> 6) & 63];
    out += kDigits[group & 63];
  }
  const size_t left = bytes.size() - k;
  if (left > 0) {
    uint32_t group = static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])) << 16;
    if (left == 2) {
      group |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[k + 1])) << 8;
    }
    out += kDigits[group >> 18];
    out += kDigits[(group >> 12) & 63];
    out += left == 2 ? kDigits[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace zorbel::render
