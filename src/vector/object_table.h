// One record of the display list (the table is Drawing::comando, vector/drawing.h).
#pragma once

#include <cstdint>

namespace zorbel {

struct comando_rec {
  int16_t x1;
  int16_t x2;
  int16_t y1;
  int16_t y2;
  int16_t pangolo;
  int16_t fangolo;
  int16_t raggio;
  int16_t curv;
  char linea[10];  // linea[0] is the kind character ('*' for a free record)
  char text[40];

  bool operator==(const comando_rec&) const = default;
};

inline constexpr int16_t kRecordCount = 100;  // records in the table
inline constexpr int16_t kTableFull = 90;     // the program counts the table full from here on

}  // namespace zorbel
