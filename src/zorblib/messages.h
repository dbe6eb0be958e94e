// The message box and the information page.
#pragma once

#include <cstdint>

namespace zorbel {

// Beeps, shows message y for three seconds, then puts back the clean screen.
void errore(int16_t y);

// Draws the information page in the message port.
void info();

}  // namespace zorbel
