// Running the user's command interpreter in the terminal the program was
// started from, while the program itself waits (the Dos shell).
#pragma once

#include <string>

namespace dos {

// Empty where an interpreter can be run; otherwise why not (the host has none:
// a web page).
std::string command_interpreter_absence();

// Runs the user's command interpreter ($SHELL, else /bin/sh) with no arguments
// and the program's environment, on the program's own terminal, and waits for
// it to end. The interrupt and quit keys reach the interpreter, not the
// program. Returns the interpreter's exit status (128 + the signal when a
// signal ended it), or -1 when it could not be started (always, on a platform
// without processes).
int run_command_interpreter();

}  // namespace dos
