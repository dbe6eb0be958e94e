// The DOS mouse driver, interrupt 33h, as a call with a register block. The
// functions it serves are named in platform/dos/mouse_functions.h.
#pragma once

#include <cstdint>

#include "platform/dos/mouse_functions.h"

namespace dos {

// The registers the driver reads and writes. Registers a function does not
// name keep the value the caller left in them.
struct MouseRegisters {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  std::uint16_t es = 0;
};

// Issues one driver call (the AX function) on the registers. Every call first
// polls the host once (1 ms of the script host's clock).
void int33(MouseRegisters& regs);

// The driver's cursor: shown (visibility counter at 0) and where.
struct MouseCursor {
  bool shown = false;
  std::int16_t x = 0;
  std::int16_t y = 0;
};
MouseCursor mouse_cursor();

// Puts the driver back to its state when loaded: cursor hidden at the screen's
// centre, whole-screen range, no buttons held over. Hosts call it when they start.
void restart_mouse_driver();

}  // namespace dos
