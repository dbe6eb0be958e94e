// Where the C library's screen is shown: a window through the window host, or
// memory alone. The classic calls ask it whether graphics are on; the keyboard
// and time calls ask it whether a window is there to wait on.
#pragma once

namespace zorbel::graphics {

// initgraph's work: a window unless ZORBEL_GRAPHICS=headless or no display
// can be had, then the screen in memory; arranges the PNG that
// ZORBEL_GRAPHICS_PNG names.
void open_graphics(int* graphdriver, int* graphmode, const char* pathtodriver);

// closegraph's work: writes the PNG that ZORBEL_GRAPHICS_PNG names, then
// closes the window.
void close_graphics();

// True while a window shows the screen.
bool in_window();

// Ends the program as a classic one ends when its window is closed.
[[noreturn]] void end_program();

}  // namespace zorbel::graphics
