// A handout program in C++: initwindow with a title, the mouse position.
#include <graphics.h>
#include <cstdio>

int main() {
  initwindow(640, 350, "Mouse demo");
  std::printf("%d x %d\n", getmaxx() + 1, getmaxy() + 1);
  setfillstyle(SOLID_FILL, COLOR(0, 170, 170));
  fillellipse(mousex() + 100, mousey() + 100, 60, 30);
  setcolor(COLOR(255, 255, 255));
  outtextxy(10, 10, "C++ handout");
  while (!kbhit()) delay(5);
  getch();
  closegraph();
  return 0;
}
