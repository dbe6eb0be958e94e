#include "platform/dos/keyboard.h"

#include "platform/dos/host_port.h"
#include "platform/dos/terminal_keys.h"

namespace dos {

int getch() {
  if (host::keys_from_terminal()) {
    return terminal_getch();
  }
  return host::read_key();
}

int kbhit() {
  if (host::keys_from_terminal()) {
    return terminal_kbhit() ? 1 : 0;
  }
  return host::key_waiting() ? 1 : 0;
}

}  // namespace dos
