// The mouse driver's function numbers: the value in AX when interrupt 33h is
// issued. Only the functions the driver serves are named.
#pragma once

#include <cstdint>

namespace dos {

enum MouseFunction : std::uint16_t {
  kMouseReset = 0x00,            // reset driver and read status: AX = FFFFh installed, BX = buttons
  kMouseShowCursor = 0x01,       // show cursor: visibility counter up, shown at 0
  kMouseHideCursor = 0x02,       // hide cursor: visibility counter down
  kMouseGetPosition = 0x03,      // position and button status: BX = buttons, CX = X, DX = Y
  kMouseSetPosition = 0x04,      // set cursor position to CX, DX
  kMouseButtonPress = 0x05,      // button press data for button BX: count, last press position
  kMouseButtonRelease = 0x06,    // button release data for button BX: count, last release position
  kMouseHorizontalRange = 0x07,  // set horizontal range CX..DX
  kMouseVerticalRange = 0x08,    // set vertical range CX..DX
  kMouseMotion = 0x0B,           // motion since the last call in mickeys: CX across, DX down
  kMouseSwapHandler = 0x14,      // exchange event handler: CX mask, ES:DX address; old ones back
  kMouseDriverInfo = 0x24,       // driver version, mouse type and IRQ
};

}  // namespace dos
