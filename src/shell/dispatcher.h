// The command loop's second half: from a command code to its action character,
// the guard, the command's routine and the closing step.
#pragma once

#include <cstdint>

#include "shell/command_loop.h"

namespace zorbel {

enum class Guard : uint8_t {
  none,
  no_raster_work,   // bitwork != 0 -> message 3
  grid_hidden,      // flag == 1 -> message 1
  grid_on_allowed,  // showing the grid again with bitwork != 0 -> message 3
  table_has_room,   // adds a record: cont >= 90 -> message 4
};

enum class Closing : uint8_t {
  none,
  restore,           // R: restore ptr
  save,              // S: save into ptr
  restore_and_save,  // RS
};

struct CommandRow {
  int16_t code;
  signed char action;
  Guard guard;
  void (*routine)();  // nullptr: not available yet, the command does nothing
  Closing after;
};

// The table, one row per command code (1..62 and 90), in code order.
extern const CommandRow command_table[];
extern const int command_table_size;

// The row of a code; the row of 90 (nothing) for a code without one.
const CommandRow& command_row(int16_t code);

// Runs one command: the generic steps, the guard, the routine, the closing step.
void dispatch(int16_t code);

// Quit: the confirmation box when there are objects, "N" cancels.
void quit_command();
// True when leaving now would lose work: the table holds objects or the screen
// has raster changes.
bool drawing_at_stake();
// The window's close request: asks (only "Y" quits) when anything could be lost.
void close_request_command();

void fast_menu_switch();
void fast_design_switch();
void info_command();

}  // namespace zorbel
