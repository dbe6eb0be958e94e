#include "platform/dos/keyboard.h"

#include "platform/dos/ending_signals.h"
#include "platform/dos/host_port.h"
#include "platform/dos/terminal_keys.h"

namespace dos {

int getch() {
  if (host::keys_from_terminal()) {
    const int key = terminal_getch();
    end_if_signalled();
    return key;
  }
  return host::read_key();
}

int kbhit() {
  if (host::keys_from_terminal()) {
    end_if_signalled();
    return terminal_kbhit() ? 1 : 0;
  }
  return host::key_waiting() ? 1 : 0;
}

}  // namespace dos
