// getch, kbhit and delay of <conio.h>: the window's keys and clock while a
// window is open, the run's virtual clock and input script while drawing in
// memory, no waiting for keys without graphics.
#include <zorbel/conio.h>

#include <chrono>
#include <thread>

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

void delay(unsigned milliseconds) {
  if (zorbel::graphics::in_memory()) {
    host::delay(milliseconds);
    return;
  }
  if (!zorbel::graphics::in_window()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  // In steps, so that a closed window ends the program within one of them.
  constexpr unsigned kStepMs = 50;
  while (milliseconds > 0) {
    const unsigned step = milliseconds < kStepMs ? milliseconds : kStepMs;
    host::delay(step);
    milliseconds -= step;
    end_if_closed();
  }
}

}  // extern "C"
