// Where the C library's screen is shown: a window through the window host, or
// memory alone. The classic calls ask it whether graphics are on; the keyboard
// and time calls ask it whether a window is there to wait on.
#pragma once

#include <cstdint>

namespace zorbel::graphics {

// initgraph's work: a window unless ZORBEL_GRAPHICS=headless or no display
// can be had, then the screen in memory; arranges the PNG that
// ZORBEL_GRAPHICS_PNG names.
void open_graphics(int* graphdriver, int* graphmode, const char* pathtodriver);

// closegraph's work: writes the PNG that ZORBEL_GRAPHICS_PNG names, then
// closes the window.
void close_graphics();

// restorecrtmode's work: the window closes, graphics stay started.
void leave_for_text();
// setgraphmode's: the window again (where there was one), in the mode.
void back_from_text(int mode);

// True while a window shows the screen.
bool in_window();

// The one wait and the one clock behind every time call (delay, sleep,
// gettime, getdate, randomize): the window's while one is open (it stays
// live and a closed window ends the program), the system's otherwise.
void wait_ms(unsigned milliseconds);
// Milliseconds since 1970, local time zone aside.
std::int64_t wall_clock_ms();

// Ends the program as a classic one ends when its window is closed.
[[noreturn]] void end_program();

}  // namespace zorbel::graphics
