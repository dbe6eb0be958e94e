// The host behind the DOS services and the graphics display: a real window
// (SDL; a web page's canvas in the web build) or a script with a virtual clock.
// The program never asks which one runs.
#pragma once

#include <string>

#include "platform/dos/host_port.h"

namespace host {

// Picks the host from the environment, once, before the program starts:
// ZORBEL_SCRIPT=FILE runs the script host on FILE (a malformed script ends the
// process with status 2 and the line on standard error); otherwise the window.
// When the script runs out of actions while the program waits for input, the
// process ends with status 3 and "script ended" on standard error.
void start_from_environment();

// For in-process tests: the script host on this text (throws
// std::invalid_argument for a malformed line). Resets the virtual clock, the
// mouse driver and the keyboard queue.
void start_script_for_tests(const std::string& script_text);

}  // namespace host
