// What every fuzz target uses: a check that stops the run where a property
// fails, a reader of the input as a stream of choices, and a folder in memory
// for the targets whose code reads or writes files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

// A target's own checks are no part of what the fuzzer should learn from:
// left out of its coverage, they cost it little.
#define ZORBEL_FUZZ_CHECKER __attribute__((no_sanitize("coverage"), noinline))

namespace fuzz {

inline void check(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!holds) {
    std::fprintf(stderr, "fuzz: check failed at %s:%d\n", file, line);
    std::abort();
  }
}

// A folder of the run's own, in memory where the system has one (/dev/shm),
// for a target whose code under test makes file calls: a disk would make each
// input slow. Removed when the run ends.
inline const std::string& ram_folder() {
  struct Folder {
    std::string path;
    Folder() {
      namespace fs = std::filesystem;
      const fs::path shm = "/dev/shm";
      const bool in_memory = fs::is_directory(shm) && ::access(shm.c_str(), W_OK) == 0;
      path = ((in_memory ? shm : fs::temp_directory_path()) / "zorbel-fuzz-XXXXXX").string();
      check(::mkdtemp(path.data()) != nullptr);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder made;
  return made.path;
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
