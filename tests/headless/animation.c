/* The loop of a classic animation: a frame, a delay, until a key. Prints
 * what initgraph gave, the frames it drew and the key that ended it. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int driver = DETECT, mode = 0, frames = 0, result;
  initgraph(&driver, &mode, "");
  result = graphresult();
  printf("initgraph %d\n", result);
  if (result != grOk)
    return 1;
  while (!kbhit()) {
    cleardevice();
    setcolor(YELLOW);
    circle(60 + (frames * 7) % 520, 240, 40);
    setfillstyle(SOLID_FILL, LIGHTRED);
    bar(20, 20 + frames % 50, 60, 60 + frames % 50);
    ++frames;
    delay(40);
  }
  printf("frames %d\n", frames);
  printf("key %d\n", getch());
  closegraph();
  return 0;
}
