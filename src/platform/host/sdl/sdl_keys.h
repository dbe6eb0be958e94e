// The PC key codes for the window's keys that give no text: Enter, Backspace,
// Esc, Tab and the extended keys (0, then the scan code).
#pragma once

#include <SDL.h>

#include <vector>

namespace host::sdl {

std::vector<int> codes_for_key(SDL_Keycode key);

// The codes of typed text: its printable ASCII characters, one code each.
std::vector<int> codes_for_text(const char* utf8);

}  // namespace host::sdl
