#include "platform/dos/text_screen.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace dos {

void clrscr() {
  if (isatty(STDOUT_FILENO) == 1) {
    std::fputs("\x1b[2J\x1b[H", stdout);
    std::fflush(stdout);
  }
}

void cprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
  std::fflush(stdout);
}

}  // namespace dos
