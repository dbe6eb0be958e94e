// The text-mode screen, used before graphics start and after they end.
#pragma once

namespace dos {

void clrscr();
// printf-style output on the text screen (the terminal).
void cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace dos
