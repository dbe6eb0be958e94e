// What every fuzz target uses: a check that stops the run where a property
// fails, and a reader of the input as a stream of choices.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

inline void check(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!holds) {
    std::fprintf(stderr, "fuzz: check failed at %s:%d\n", file, line);
    std::abort();
  }
}

// The input taken a piece at a time; past its end every piece is 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool done() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  int32_t raw32() {
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k) {
      value |= static_cast<uint32_t>(byte()) << (8 * k);
    }
    int32_t result = 0;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }
  int16_t raw16() {
    const auto value = static_cast<uint16_t>(byte() | (byte() << 8));
    int16_t result = 0;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }
  // An int that is often one of the edges a caller might pass: the 16- and
  // 32-bit extremes, values near the screen's size, small numbers.
  int number() {
    switch (byte() % 10) {
      case 0:
        return INT_MIN + (byte() % 4);
      case 1:
        return INT_MAX - (byte() % 4);
      case 2:
        return -32768 + (byte() % 4);
      case 3:
        return 32767 - (byte() % 4);
      case 4:
        return 65535 - (byte() % 4);
      case 5:
        return static_cast<int8_t>(byte());
      case 6:
      case 7:
        return static_cast<int>((byte() | (byte() << 8)) % 720) - 40;
      case 8:
        return raw16();
      default:
        return raw32();
    }
  }
  // Up to `most` bytes as a string (any bytes but NUL).
  std::string text(size_t most) {
    const size_t length = byte() % (most + 1);
    std::string out;
    for (size_t k = 0; k < length && !done(); ++k) {
      const char c = static_cast<char>(byte());
      out.push_back(c == '\0' ? ' ' : c);
    }
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace fuzz
