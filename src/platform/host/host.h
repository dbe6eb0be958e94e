// The host behind the DOS services and the graphics display: a real window
// (SDL) or a script with a virtual clock. The program never asks which one runs.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace host {

// Picks the host from the environment, once, before the program starts:
// ZORBEL_SCRIPT=FILE runs the script host on FILE (a malformed script ends the
// process with status 2 and the line on standard error); otherwise the SDL host.
void start_from_environment();

// Thrown, instead of ending the process, when a script started for tests runs
// out of actions while the program waits for input.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("script ended") {}
};

// For in-process tests: the script host on this text (throws
// std::invalid_argument for a malformed line). Resets the virtual clock, the
// mouse driver and the keyboard queue.
void start_script_for_tests(const std::string& script_text);

// The host's clock in milliseconds (virtual under the script host).
std::uint64_t now_ms();

}  // namespace host
