/* The mouse in the window, the classic way and the handouts' way: int86
 * reset and position until the left button is down, then the handouts'
 * getmouseclick of that press. */
#include <dos.h>
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int driver = DETECT, mode, x, y;
  union REGS r;
  initgraph(&driver, &mode, "");
  r.x.ax = 0;
  int86(0x33, &r, &r);
  printf("reset %04x buttons %u\n", r.x.ax, r.x.bx);
  r.x.ax = 1;
  int86(0x33, &r, &r);
  printf("ready\n");
  fflush(stdout);
  do {
    r.x.ax = 3;
    int86(0x33, &r, &r);
  } while ((r.x.bx & 1) == 0);
  printf("down at %u %u\n", r.x.cx, r.x.dx);
  getmouseclick(WM_LBUTTONDOWN, &x, &y);
  printf("click at %d %d\n", x, y);
  fflush(stdout);
  closegraph();
  return 0;
}
