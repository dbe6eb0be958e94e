// The command loop's first half: status bar, menu bar, fast menu, drop-down
// menus and the hit tests that turn clicks into a command code.
#pragma once

#include <cstdint>

#include "shell/command_loop.h"

namespace zorbel {

inline constexpr int16_t kNoHit = 90;

int16_t rango5(int16_t fx, int16_t fy);  // menu bar and fast menu -> menu number
int16_t rango1(int16_t fx, int16_t fy);  // Project items
int16_t rango2(int16_t fx, int16_t fy);  // Primitives items
int16_t rango3(int16_t fx, int16_t fy);  // Edit items
int16_t rango4(int16_t fx, int16_t fy);  // Effects items
int16_t rango6(int16_t fx, int16_t fy);  // Bitmap Op. items

// Fast-menu button (91..99) -> command code.
int16_t fast_menu_code(int16_t menu_number);

void draw_status_bar();
void draw_menu_bar();
void draw_fast_menu();
void draw_drop_down(int16_t menu_number);

// One pass up to the command code: draws the bars, saves the clean screen and
// waits for the clicks. Returns false when a close request came instead.
bool choose_command();

// The command loop; never returns.
[[noreturn]] void Menu();

}  // namespace zorbel
