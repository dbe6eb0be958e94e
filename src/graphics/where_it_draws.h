// Where the C library's screen is shown: a window through the window host, or
// memory alone. The classic calls ask it whether graphics are on; the keyboard
// and time calls ask it whether a window is there to wait on.
#pragma once

#include <cstdint>

namespace zorbel::graphics {

// initgraph's work: a window where a display can be had, else the screen in
// memory with its virtual clock; ZORBEL_GRAPHICS=headless (or an input script
// or GIF asked for) always draws in memory, ZORBEL_GRAPHICS=window only in a
// window (else grNotDetected and a note on standard error). Arranges the PNG
// that ZORBEL_GRAPHICS_PNG names and the GIF's end at the exit.
void open_graphics(int* graphdriver, int* graphmode, const char* pathtodriver);

// closegraph's work: writes the PNG that ZORBEL_GRAPHICS_PNG names, then
// closes the window (or ends the GIF of a run in memory).
void close_graphics();

// restorecrtmode's work: the window closes, graphics stay started.
void leave_for_text();
// setgraphmode's: the window again (where there was one), in the mode.
void back_from_text(int mode);

// True while a window shows the screen.
bool in_window();

// True while the screen is in memory: the keyboard and time calls then go to
// the run's virtual clock and input script.
bool in_memory();
// The one wait and the one clock behind every time call (delay, sleep,
// gettime, getdate, randomize): the window's while one is open (it stays
// live and a closed window ends the program), the run's virtual clock while
// drawing in memory, the system's otherwise.
void wait_ms(unsigned milliseconds);
// Milliseconds since 1970, local time zone aside.
std::int64_t wall_clock_ms();

// Ends the program as a classic one ends when its window is closed.
[[noreturn]] void end_program();

}  // namespace zorbel::graphics
