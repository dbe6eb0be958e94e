// One-line text entry with an echo of its first word.
#pragma once

#include <cstdint>

inline constexpr int kInputCapacity = 100;  // characters, carriage return and terminator included

// Reads keys until Enter; returns the keys typed followed by the carriage
// return (13) and a terminator. The text stays valid until the next call.
char* input(int16_t x, int16_t y);
