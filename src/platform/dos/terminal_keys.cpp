#include "platform/dos/terminal_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace dos {

namespace {

// What a read from a closed or non-terminal input gives: Enter.
constexpr int kStandInKey = 13;

bool input_is_terminal() {
  return isatty(STDIN_FILENO) == 1;
}

}  // namespace

int terminal_getch() {
  if (!input_is_terminal()) {
    return kStandInKey;
  }
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    return kStandInKey;
  }
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char c = 0;
  const ssize_t got = read(STDIN_FILENO, &c, 1);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  if (got != 1) {
    return kStandInKey;
  }
  return c == '\n' ? 13 : c;
}

bool terminal_kbhit() {
  if (!input_is_terminal()) {
    return true;
  }
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  if (::poll(&waiting, 1, 0) < 0) {
    return true;
  }
  // A terminal in its line mode shows typed keys only after Enter; that is as
  // near as a key test gets without taking the terminal over.
  return (waiting.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace dos
