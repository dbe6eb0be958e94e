// The user's drawing settings, which the drawing does not hold: the current
// colour and fill pattern, and the fast-design switch the handles follow.
#pragma once

#include <cstdint>

namespace zorbel {

struct Settings {
  int16_t colore = 15;  // current colour
  int16_t fill = 0;     // current fill pattern
  int16_t fast = 1;     // 1 while fast design is on

  bool operator==(const Settings&) const = default;
};

extern Settings settings;

// The settings the program starts with.
void reset(Settings& s);

}  // namespace zorbel
