/* Page flips, a palette change and the time calls on the virtual clock:
 * four frames drawn on the hidden page and shown by setvisualpage, red made
 * blue, 5 s of delays in all between two gettime readings. */
#include <dos.h>
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int driver = DETECT, mode = 0, k;
  struct time before, after;
  initgraph(&driver, &mode, "");
  gettime(&before);
  for (k = 0; k < 4; ++k) {
    setactivepage(k % 2);
    cleardevice();
    setfillstyle(SOLID_FILL, RED);
    bar(10 + 100 * k, 10, 90 + 100 * k, 90);
    setvisualpage(k % 2);
    setactivepage((k + 1) % 2); /* the next drawing out of sight */
    delay(100);
  }
  setpalette(RED, BLUE);
  delay(4600); /* 5 s since the first reading, so whatever its fraction */
  gettime(&after);
  printf("seconds %d\n",
         ((after.ti_min * 60 + after.ti_sec) - (before.ti_min * 60 + before.ti_sec) + 3600) % 3600);
  closegraph();
  return 0;
}
