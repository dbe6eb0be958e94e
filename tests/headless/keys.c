/* Reads keys until a q, printing each: ends by a scripted q, or is ended by
 * the run's budget. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int driver = DETECT, mode = 0, key, count = 0;
  initgraph(&driver, &mode, "");
  printf("initgraph %d\n", graphresult());
  setcolor(WHITE);
  while ((key = getch()) != 'q') {
    if (count < 3)
      printf("key %d\n", key);
    line(0, count % 480, 639, count % 480);
    ++count;
  }
  printf("q after %d keys\n", count);
  closegraph();
  return 0;
}
