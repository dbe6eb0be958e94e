// The current file name that Save as.., Union and the bitmap commands share,
// and the rules a name typed for a file of the current directory follows.
#pragma once

#include <cstdint>

namespace zorbel {

inline constexpr int kFileNameCapacity = 15;  // `file`, terminator included

struct CurrentFile {
  char file[kFileNameCapacity] = "";  // the current file name; starts empty

  bool operator==(const CurrentFile&) const = default;
};

extern CurrentFile current_file;

// No current file name.
void reset(CurrentFile& current);

// True when every character of `name` may stand in a file name of the current
// directory (no separators, dots, wildcards, control characters and the like).
bool plain_base_name(const char* name);

// 0 when `name` may be a drawing's base name: one file of the current
// directory. Otherwise the message that refuses it: 5 for more than 8
// characters, 2 for a character a file name may not hold (separators, dots,
// wildcards, control characters and the like).
int16_t base_name_refusal(const char* name);

}  // namespace zorbel
