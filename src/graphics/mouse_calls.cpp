// int86 of <dos.h> for the mouse driver's interrupt 33h, and the handouts'
// click calls of <graphics.h>: the project's own driver on the graphics
// window's mouse. Without a window there is no mouse: the driver answers as
// one not installed, and no click comes.
#include <zorbel/dos.h>
#include <zorbel/graphics.h>

#include <cstdint>

#include "graphics/where_it_draws.h"
#include "platform/dos/mouse_driver.h"
#include "platform/dos/mouse_functions.h"

namespace {

constexpr int kMouseInterrupt = 0x33;

bool served(unsigned short function) {
  return function <= dos::kMouseVerticalRange || function == dos::kMouseMotion;
}

}  // namespace

extern "C" {

int int86(int intno, union REGS* inregs, union REGS* outregs) {
  if (inregs == nullptr || outregs == nullptr) {
    return 0;
  }
  union REGS regs = *inregs;
  if (intno != kMouseInterrupt || !served(regs.x.ax)) {
    regs.x.cflag = 1;
  } else if (!zorbel::graphics::in_window()) {
    if (regs.x.ax == dos::kMouseReset) {
      regs.x.ax = 0;
    }
    regs.x.cflag = 0;
  } else {
    dos::MouseRegisters mouse;
    mouse.ax = regs.x.ax;
    mouse.bx = regs.x.bx;
    mouse.cx = regs.x.cx;
    mouse.dx = regs.x.dx;
    dos::int33(mouse);
    regs.x.ax = mouse.ax;
    regs.x.bx = mouse.bx;
    regs.x.cx = mouse.cx;
    regs.x.dx = mouse.dx;
    regs.x.cflag = 0;
  }
  *outregs = regs;
  return regs.x.ax;
}

}  // extern "C"

// The handouts' click calls on the same driver: each call takes in the
// presses and releases the driver counted since the last one.
namespace {

struct Click {
  bool waiting = false;
  int x = -1, y = -1;
};
constexpr int kKinds = WM_MBUTTONDBLCLK - WM_MOUSEMOVE + 1;
Click clicks[kKinds];
int last_x = 0, last_y = 0;

dos::MouseRegisters mouse_call(std::uint16_t function, std::uint16_t bx = 0) {
  dos::MouseRegisters regs;
  regs.ax = function;
  regs.bx = bx;
  dos::int33(regs);
  return regs;
}

void note(int kind, std::uint16_t x, std::uint16_t y) {
  clicks[kind - WM_MOUSEMOVE] = {true, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

void take_in() {
  if (!zorbel::graphics::in_window()) {
    return;
  }
  const int downs[2] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN};
  const int ups[2] = {WM_LBUTTONUP, WM_RBUTTONUP};
  for (std::uint16_t b = 0; b < 2; ++b) {
    const dos::MouseRegisters pressed = mouse_call(dos::kMouseButtonPress, b);
    if (pressed.bx > 0) {
      note(downs[b], pressed.cx, pressed.dx);
    }
    const dos::MouseRegisters released = mouse_call(dos::kMouseButtonRelease, b);
    if (released.bx > 0) {
      note(ups[b], released.cx, released.dx);
    }
  }
  const dos::MouseRegisters at = mouse_call(dos::kMouseGetPosition);
  const int x = static_cast<std::int16_t>(at.cx), y = static_cast<std::int16_t>(at.dx);
  if (x != last_x || y != last_y) {
    note(WM_MOUSEMOVE, at.cx, at.dx);
    last_x = x;
    last_y = y;
  }
}

Click* click_of(int kind) {
  return kind >= WM_MOUSEMOVE && kind <= WM_MBUTTONDBLCLK ? &clicks[kind - WM_MOUSEMOVE] : nullptr;
}

}  // namespace

extern "C" {

int ismouseclick(int kind) {
  take_in();
  const Click* c = click_of(kind);
  return c != nullptr && c->waiting ? 1 : 0;
}

void getmouseclick(int kind, int* x, int* y) {
  take_in();
  Click* c = click_of(kind);
  const Click got = c != nullptr && c->waiting ? *c : Click{};
  if (c != nullptr) {
    *c = Click{};
  }
  if (x != nullptr) {
    *x = got.x;
  }
  if (y != nullptr) {
    *y = got.y;
  }
}

void clearmouseclick(int kind) {
  take_in();
  if (Click* c = click_of(kind)) {
    *c = Click{};
  }
}

int mousex(void) {
  take_in();
  return last_x;
}

int mousey(void) {
  take_in();
  return last_y;
}

}  // extern "C"
