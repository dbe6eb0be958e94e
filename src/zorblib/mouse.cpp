#include "zorblib/mouse.h"

#include "platform/dos/mouse_driver.h"
#include "platform/dos/mouse_functions.h"

namespace zorbel {

namespace {

// One register block for every call: registers a call does not set keep the
// values the previous calls left in them.
dos::MouseRegisters regs;

void call(uint16_t function) {
  regs.ax = function;
  dos::int33(regs);
}

}  // namespace

void P_Interrupt_Mouse(int16_t L_Action) {
  call(static_cast<uint16_t>(L_Action));
}

void P_Reset_Mouse() {
  call(dos::kMouseReset);
  regs.es = 0;
  regs.dx = 0;
  regs.cx = 0;
  call(dos::kMouseSwapHandler);
  call(dos::kMouseDriverInfo);
}

void P_Open_Mouse() {
  call(dos::kMouseShowCursor);
}
void P_Mostra_Mouse() {
  call(dos::kMouseShowCursor);
}
void P_Nascondi_Mouse() {
  call(dos::kMouseHideCursor);
}
void P_Close_Mouse() {
  call(dos::kMouseReset);
}

int16_t F_Left_Button() {
  regs.bx = 0;
  call(dos::kMouseButtonPress);
  return static_cast<int16_t>(regs.ax & 1);
}

int16_t F_Right_Button() {
  regs.bx = 1;
  call(dos::kMouseButtonPress);
  return static_cast<int16_t>(regs.ax & 2);
}

int16_t F_X_Mouse() {
  call(dos::kMouseGetPosition);
  return static_cast<int16_t>(regs.cx);
}

int16_t F_Y_Mouse() {
  call(dos::kMouseGetPosition);
  return static_cast<int16_t>(regs.dx);
}

void P_Pos_Mouse(int16_t L_X, int16_t L_Y) {
  regs.cx = static_cast<uint16_t>(L_X);
  regs.dx = static_cast<uint16_t>(L_Y);
  call(dos::kMouseSetPosition);
}

void P_Window_Mouse(int16_t L_Top_X, int16_t L_Top_Y, int16_t L_Bottom_X, int16_t L_Bottom_Y) {
  regs.cx = static_cast<uint16_t>(L_Top_X);
  regs.dx = static_cast<uint16_t>(L_Bottom_X);
  call(dos::kMouseHorizontalRange);
  regs.cx = static_cast<uint16_t>(L_Top_Y);
  regs.dx = static_cast<uint16_t>(L_Bottom_Y);
  call(dos::kMouseVerticalRange);
}

int16_t F_Buttons() {
  return static_cast<int16_t>(F_Left_Button() | F_Right_Button());
}

int16_t mouse_ax() {
  return static_cast<int16_t>(regs.ax);
}

}  // namespace zorbel
