/* Every companion header together, with the C library's own headers on
 * either side, compiled warning-free as C89, C99 and C11 and as C++: the
 * classic names (random, sleep, getdate, struct time) must not clash with
 * the C library's. */
#include <stdio.h>
#include <graphics.h>
#include <dos.h>
#include <alloc.h>
#include <conio.h>
#include <time.h>
#include <stdlib.h>

int main(void) {
  struct time t;
  struct date d;
  union REGS r;
  char digits[40];
  void far* block = farmalloc(10);
  time_t now = time(NULL);
  gettime(&t);
  getdate(&d);
  r.x.ax = 0;
  r.h.bl = 1;
  int86(0x33, &r, &r);
  farfree(block);
  printf("%d %s %ld\n", random(10), itoa(5, digits, 2), (long)now);
  randomize();
  sleep(0);
  return COLOR(1, 2, 3) + t.ti_hour + d.da_day;
}
