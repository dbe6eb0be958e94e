// dos.h in C++: the time and the random numbers, beside the C++ library's.
#include <graphics.h>
#include <dos.h>
#include <stdlib.h>
#include <cstdio>

int main() {
  int gd = DETECT, gm;
  struct time t;
  gettime(&t);
  randomize();
  int n = random(10);
  long libc = random();
  std::printf("%d %d %s\n", n >= 0 && n < 10, libc >= 0, t.ti_hour < 24 ? "ok" : "bad");
  initgraph(&gd, &gm, "");
  setlinestyle(USERBIT_LINE, 0xF0F0, THICK_WIDTH);
  for (int i = 0; i < 10; ++i) line(20, 20 + i * 40, 620, 460 - i * 40);
  sleep(0);
  closegraph();
  return 0;
}
