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
// When the script runs out of actions while the program waits for input, the
// process ends with status 3 and "script ended" on standard error.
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

// ---------------------------------------------------------------------------
// What the DOS services ask of the host. Until a host is started, an empty
// script started for tests serves these calls.

// The physical mouse as the host last saw it.
struct PointerState {
  std::int16_t x = 0;  // screen pixel under the pointer; may lie off the screen
  std::int16_t y = 0;
  std::uint32_t moves = 0;  // changes whenever the pointer moves
  bool left = false;
  bool right = false;
  std::uint32_t left_presses = 0;  // count every press since the host started
  std::uint32_t right_presses = 0;
};

// One input poll; every mouse driver call makes one. Takes in what the user did
// since the last poll. The script host's clock advances 1 ms; the window host
// presents a changed screen and, when nothing new came, sleeps a few ms.
void poll();
PointerState pointer();
// False only where the host has no pointing device (the script's `nomouse`).
bool pointing_device_present();
// The driver put its cursor here (reset, set position, range): the pointer
// follows, so later movements start from there.
void place_pointer(std::int16_t x, std::int16_t y);
// The driver's cursor as the window should draw it over the screen.
void show_cursor(bool visible, std::int16_t x, std::int16_t y);

// Keys: printable characters as themselves, Enter 13, Backspace 8, Esc 27,
// Tab 9, an extended key as two codes, 0 then its scan code.
// True when keys come from the terminal rather than the host (the window host
// while graphics are off; never the script host).
bool keys_from_terminal();
// A key test: polls once (1 ms of script time) and tells whether a key waits.
bool key_waiting();
// Reads one key, waiting for it (under the script host the clock runs on to
// the next action while the queue is empty).
int read_key();

void delay(unsigned milliseconds);
void sound(unsigned frequency_hz);  // 0 is silence
void nosound();

// The desktop's request to close the program (window close button, `close`).
bool close_requested();
void clear_close_request();

}  // namespace host
