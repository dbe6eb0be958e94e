// Start-up: from a bare process to the command loop.
#pragma once

#include <cstdint>
#include <string>

#include "zorblib/screen_size.h"

namespace zorbel {

extern int gdriver;  // graphics driver (0 = detect); the detected one afterwards
extern int gmode;
extern int16_t errorcode;  // result of the graphics start-up

// Gives every global of the program its start value (the table is made free
// separately, with free_all_records(drawing)).
void set_start_values();

// The whole program: probe the mouse, start graphics, show the start-up
// screen, open `drawing_file` (when not empty) as Load does, run the command loop.
// Returns only through an exit.
int zorbel_main(const std::string& drawing_file = {});

// Draws the start-up screen (panel, title, credits, emblem) over the screen.
void draw_startup_screen();

// Ends the process (std::exit) with the code.
[[noreturn]] void leave_program(int code);

// The end of a graphics start that failed with `code`: its message on the
// terminal, a key, the screen stores released, exit code 1.
[[noreturn]] void graphics_start_failed(int16_t code);

}  // namespace zorbel
