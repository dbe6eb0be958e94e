// getch, kbhit and getche of <conio.h>: the window's keys while a window is
// open, the run's input script on its virtual clock while drawing in memory,
// no waiting without graphics.
#include <zorbel/conio.h>

#include "graphics/where_it_draws.h"
#include "platform/dos/host_port.h"

namespace {

constexpr int kEsc = 27;

void end_if_closed() {
  if (host::close_requested()) {
    zorbel::graphics::end_program();
  }
}

}  // namespace

extern "C" {

int getch(void) {
  if (zorbel::graphics::in_memory()) {
    return host::read_key();
  }
  if (!zorbel::graphics::in_window()) {
    return kEsc;
  }
  while (!host::key_waiting()) {
    end_if_closed();
  }
  return host::read_key();
}

int kbhit(void) {
  if (zorbel::graphics::in_memory()) {
    return host::key_waiting() ? 1 : 0;
  }
  if (!zorbel::graphics::in_window()) {
    return 1;
  }
  const bool waiting = host::key_waiting();
  end_if_closed();
  return waiting ? 1 : 0;
}

int getche(void) {
  const int key = getch();
  putch(key);
  return key;
}

}  // extern "C"
