/*
 * Reads a key only while one is waiting, so the call never blocks.
 */
#include "shell/stale_keys.h"

#include "platform/dos/keyboard.h"

namespace zorbel {

void discard_waiting_keys() {
  while (dos::kbhit() != 0) {
    dos::getch();
  }
}

}  // namespace zorbel
