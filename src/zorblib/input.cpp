#include "zorblib/input.h"

#include <cctype>
#include <cstdio>

#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"

namespace zorbel {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

char entry[kInputCapacity];    // the keys typed, then the carriage return
char stringa[kInputCapacity];  // the echoed first word

}  // namespace

char* vtemp1 = nullptr;

char* input(int16_t x, int16_t y) {
  int length = 0;
  entry[0] = '\0';
  int k = 0;
  do {
    k = dos::getch();
    // A full entry keeps room for the carriage return and the terminator:
    // further keys are dropped until Enter (Backspace still edits).
    if (k == kEnter || k == kBackspace || length < kInputCapacity - 2) {
      entry[length++] = static_cast<char>(k);
      entry[length] = '\0';
    }
    if (k == kBackspace) {
      length = length >= 2 ? length - 2 : 0;
      entry[length] = '\0';
    }
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::setcolor(0);
    bgi::bar3d(x - 10, y, x + 80, y + 6, 0, 0);
    bgi::setcolor(3);
    if (std::sscanf(entry, "%99s", stringa) == 1) {
      bgi::outtextxy(x, y, stringa);
    }
  } while (k != kEnter);
  return entry;
}

int16_t atol_low16(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) {
    ++p;
  }
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  // Unsigned arithmetic wraps like a 32-bit long and keeps every low bit.
  uint32_t value = 0;
  while (*p >= '0' && *p <= '9') {
    value = value * 10u + static_cast<uint32_t>(*p - '0');
    ++p;
  }
  if (negative) {
    value = 0u - value;
  }
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

int16_t read_number(int16_t x, int16_t y) {
  vtemp1 = input(x, y);
  return atol_low16(vtemp1);
}

std::string first_word_of(const char* answer) {
  char word[kInputCapacity + 1];
  if (answer == nullptr || std::sscanf(answer, "%100s", word) != 1) {
    return {};
  }
  return word;
}

}  // namespace zorbel
