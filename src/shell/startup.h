// Start-up: from a bare process to the command loop.
#pragma once

#include <cstdint>
#include <string>

#include "zorblib/screen_size.h"

namespace zorbel {

// The graphics start: what initgraph was given and answered.
struct GraphicsStart {
  int gdriver = 0;  // graphics driver (0 = detect); the detected one afterwards
  int gmode = 0;
  int16_t errorcode = 0;  // result of the graphics start-up

  bool operator==(const GraphicsStart&) const = default;
};

extern GraphicsStart graphics_start;

// Nothing started yet.
void reset(GraphicsStart& start);

// Gives the program's state its start values: the drawing (every record
// free), the command loop, the settings and the other owners.
void set_start_values();

enum class StartFault : uint8_t {
  none,
  graphics,  // the graphics system did not start: errorcode says why
  heap,      // the backing stores could not be allocated
};

// The screen's start, after the start values: graphics started with the
// driver detected, the screen's size read, the backing stores allocated, the
// grid drawn and saved as the clean and the undo screen. A fault stops the
// steps after it. What the program does before its start-up screen, and what
// the tests start routines from.
StartFault start_screen_and_stores();

// The whole program: probe the mouse, start graphics, show the start-up
// screen, open `drawing_file` (when not empty) as Load does, run the command loop.
// A drawing named with a folder makes that folder the working one first.
// Returns only through an exit.
int zorbel_main(const std::string& drawing_file = {});

// Makes the folder of `drawing_path` the working folder and returns the
// drawing's name there; `drawing_path` as it is when it names no folder or the
// folder cannot be entered, or cannot be written (said on standard error):
// the working folder stays where saves can land.
std::string enter_drawing_folder(const std::string& drawing_path);

// Draws the start-up screen (panel, title, credits, emblem) over the screen.
void draw_startup_screen();

// Ends the process (std::exit) with the code.
[[noreturn]] void leave_program(int code);

// The end of a graphics start that failed with `code`: its message on the
// terminal, a key, the screen stores released, exit code 1.
[[noreturn]] void graphics_start_failed(int16_t code);

}  // namespace zorbel
