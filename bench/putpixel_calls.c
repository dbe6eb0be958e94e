/* The C call the JavaScript module's putpixel is held to: a program calling
 * putpixel of the shared graphics library on its screen in memory. Prints the
 * median time of one call in nanoseconds (bench/packages_speed.py runs it
 * with ZORBEL_GRAPHICS=headless). */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kCalls = 1000000, kRounds = 15 };

static double seconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(void) {
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  if (graphresult() != grOk) {
    fprintf(stderr, "putpixel_calls: the graphics library did not start\n");
    return 1;
  }
  double times[kRounds];
  for (int r = 0; r < kRounds; ++r) {
    const double start = seconds();
    for (int i = 0; i < kCalls; ++i) {
      putpixel(i % 640, (i >> 9) % 480, i & 15);
    }
    times[r] = (seconds() - start) / kCalls * 1e9;
  }
  qsort(times, kRounds, sizeof times[0], by_value);
  printf("%.3f\n", times[kRounds / 2]);
  closegraph();
  return 0;
}
