/* A ball bouncing in a box until a key is pressed: the classic loop of a
 * frame, a delay and a key test. In a window it runs in real time; without
 * one (or with ZORBEL_GRAPHICS=headless) on the library's virtual clock, so
 * ZORBEL_GRAPHICS_GIF=bounce.gif records it in a moment and an input script
 * (ZORBEL_GRAPHICS_INPUT) presses its key. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int driver = DETECT, mode = 0, frames = 0;
  int x = 100, y = 120, dx = 6, dy = 4, key;
  const int radius = 20, left = 40, top = 40, right = 600, bottom = 440;

  initgraph(&driver, &mode, "");
  if (graphresult() != grOk) {
    fprintf(stderr, "bounce: no graphics\n");
    return 1;
  }
  while (!kbhit()) {
    cleardevice();
    setcolor(LIGHTGRAY);
    rectangle(left, top, right, bottom);
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, LIGHTRED);
    circle(x, y, radius);
    floodfill(x, y, YELLOW);
    if (x - radius + dx < left || x + radius + dx > right)
      dx = -dx;
    if (y - radius + dy < top || y + radius + dy > bottom)
      dy = -dy;
    x += dx;
    y += dy;
    ++frames;
    delay(20);
  }
  key = getch();
  printf("%d frames, then the key %d\n", frames, key);
  closegraph();
  return 0;
}
