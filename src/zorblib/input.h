// One-line text entry with an echo of its first word.
#pragma once

#include <cstdint>
#include <string>

namespace zorbel {

inline constexpr int kInputCapacity = 100;  // characters, carriage return and terminator included

extern char* vtemp1;  // the last text a prompt read with input()

// Reads keys until Enter; returns the keys typed followed by the carriage
// return (13) and a terminator. The text stays valid until the next call.
char* input(int16_t x, int16_t y);

// The decimal number at the start of `text` as atol reads it (leading blanks,
// an optional sign, digits up to the first non-digit; 0 without a number),
// keeping the low 16 bits of the value however long the number is. Every
// prompt converts its answer with it.
int16_t atol_low16(const char* text);

// A typed number: the answer read at (x, y) into vtemp1, converted with atol_low16.
int16_t read_number(int16_t x, int16_t y);

// A typed name: the first blank-delimited word of an answer, as "%s" scans it;
// empty when the answer holds none.
std::string first_word_of(const char* answer);

}  // namespace zorbel
