// Start-up: from a bare process to the command loop.
#pragma once

#include <cstdint>
#include <string>

#include "zorblib/scratch.h"
#include "zorblib/screen_size.h"

namespace zorbel {

extern int gdriver;  // graphics driver (0 = detect); the detected one afterwards
extern int gmode;
extern int16_t errorcode;  // result of the graphics start-up

// Gives every global of the program its start value (the table is made free
// separately, with free_all_records()).
void set_start_values();

// The whole program: probe the mouse, start graphics, show the start-up
// screen, open `drawing` (when not empty) as Load does, run the command loop.
// A drawing named with a folder makes that folder the working one first.
// Returns only through an exit.
int zorbel_main(const std::string& drawing = {});

// Makes the folder of `drawing` (a path) the working folder and returns the
// drawing's name there; `drawing` as it is when it names no folder or the
// folder cannot be entered.
std::string enter_drawing_folder(const std::string& drawing);

// Draws the start-up screen (panel, title, credits, emblem) over the screen.
void draw_startup_screen();

// Ends the process (std::exit) with the code.
[[noreturn]] void leave_program(int code);

// The end of a graphics start that failed with `code`: its message on the
// terminal, a key, the screen stores released, exit code 1.
[[noreturn]] void graphics_start_failed(int16_t code);

}  // namespace zorbel
