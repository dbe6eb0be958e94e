// random(n), itoa, ltoa and ultoa as the classic compilers' <stdlib.h> had
// them.
#include <zorbel/classic_extras.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

char* write_digits(unsigned long long value, bool negative, char* string, int radix) {
  if (string == nullptr) {
    return string;
  }
  if (radix < 2 || radix > 36) {
    *string = '\0';
    return string;
  }
  char reversed[66];
  int n = 0;
  do {
    reversed[n++] = kDigits[value % static_cast<unsigned>(radix)];
    value /= static_cast<unsigned>(radix);
  } while (value != 0);
  char* out = string;
  if (negative) {
    *out++ = '-';
  }
  while (n > 0) {
    *out++ = reversed[--n];
  }
  *out = '\0';
  return string;
}

// A negative number takes its sign in radix 10 and its two's complement
// bits in any other, as the classic calls wrote it: 32 of them for any
// number a 32-bit long held, so that buffers sized for those calls hold the
// text.
template <typename Signed, typename Unsigned>
char* signed_digits(Signed value, char* string, int radix) {
  if (radix == 10 && value < 0) {
    const auto magnitude = static_cast<unsigned long long>(0 - static_cast<Unsigned>(value));
    return write_digits(magnitude, true, string, radix);
  }
  if (value < 0 && value >= INT32_MIN) {
    return write_digits(static_cast<std::uint32_t>(value), false, string, radix);
  }
  return write_digits(static_cast<Unsigned>(value), false, string, radix);
}

}  // namespace

extern "C" {

int zorbel_random(int num) {
  if (num <= 0) {
    return 0;
  }
  return static_cast<int>(static_cast<long long>(std::rand()) * num /
                          (static_cast<long long>(RAND_MAX) + 1));
}

char* itoa(int value, char* string, int radix) {
  return signed_digits<int, unsigned>(value, string, radix);
}

char* ltoa(long value, char* string, int radix) {
  return signed_digits<long, unsigned long>(value, string, radix);
}

char* ultoa(unsigned long value, char* string, int radix) {
  return write_digits(value, false, string, radix);
}

}  // extern "C"
