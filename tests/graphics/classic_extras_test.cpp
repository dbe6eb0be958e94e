// The classic stdlib.h extras: itoa, ltoa and ultoa write as the classic
// calls wrote (buffers sized for them hold the text), random(n) stays in
// 0 .. n - 1.
#include <gtest/gtest.h>
#include <zorbel/graphics.h>

#include <climits>
#include <string>

namespace {

struct Digits {
  long value;
  int radix;
  const char* text;
};

TEST(ClassicExtras, NumbersAsTextInEachRadix) {
  const Digits cases[] = {
      {0, 10, "0"},
      {-42, 10, "-42"},
      {255, 2, "11111111"},
      {-255, 16, "ffffff01"},
      {35, 36, "z"},
      {INT_MIN, 10, "-2147483648"},
      {INT_MAX, 16, "7fffffff"},
      {-1, 8, "37777777777"},
      {7, 1, ""},
      {7, 37, ""},
  };
  for (const Digits& c : cases) {
    char text[40] = "unchanged";
    if (c.value >= INT_MIN && c.value <= INT_MAX) {
      EXPECT_STREQ(itoa(static_cast<int>(c.value), text, c.radix), c.text) << c.value;
    }
    EXPECT_STREQ(ltoa(c.value, text, c.radix), c.text) << c.value << " radix " << c.radix;
  }
  char wide[70];
  EXPECT_STREQ(ltoa(LONG_MIN, wide, 10), std::to_string(LONG_MIN).c_str());
  EXPECT_STREQ(ultoa(ULONG_MAX, wide, 16), std::string(sizeof(long) * 2, 'f').c_str());
  EXPECT_EQ(itoa(1, nullptr, 10), nullptr);
}

TEST(ClassicExtras, RandomStaysBelowItsBound) {
  for (int n : {1, 2, 10, 1000, INT_MAX}) {
    for (int k = 0; k < 200; ++k) {
      const int r = zorbel_random(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
    }
  }
  EXPECT_EQ(zorbel_random(0), 0);
  EXPECT_EQ(zorbel_random(-5), 0);
}

}  // namespace
