// The menu bar's five titles and their drop-down menus: where each title sits
// and is hit, its panel, and its items in order with their command codes.
#pragma once

#include <cstdint>

namespace zorbel {

struct MenuItem {
  const char* label;  // the label; for a switch, the label while its state is 1
  int16_t code;       // command code (kNoHit: a caption that does nothing)
  // A switch's label as its state is now (nullptr: always `label`).
  const char* (*label_now)() = nullptr;
};

struct MenuTitle {
  const char* title;
  int16_t title_x;              // centre of the title on the menu bar (row 10)
  int16_t hit_left, hit_right;  // the title is hit for hit_left < X < hit_right, 0 < Y < 15
  int16_t panel_left, panel_right, panel_bottom;  // the drop-down panel, from row 15
  int16_t item_left, item_right;  // labels at item_left; hit for item_left < X < item_right
  const MenuItem* items;
  int item_count;
};

inline constexpr int kMenuCount = 5;
inline constexpr int kMenuItemTop = 30;   // item k is hit for 30 + 15k < Y < 45 + 15k
inline constexpr int kMenuItemStep = 15;  // and labelled at Y = 30 + 15k

// Project, Primitives, Edit, Effects, Bitmap Op.: menu numbers 1 to 5.
extern const MenuTitle menu_titles[kMenuCount];

}  // namespace zorbel
