/* Pages and palettes in the window: page 1, shown, holds a bar in colour
 * WHITE, whose entry shows light red; the background shows blue; page 0,
 * drawn on last, holds a yellow bar the window must not show. */
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int driver = DETECT, mode;
  initgraph(&driver, &mode, "");
  setbkcolor(BLUE);
  setpalette(WHITE, EGA_LIGHTRED);
  setactivepage(1);
  setfillstyle(SOLID_FILL, WHITE);
  bar(100, 100, 200, 200);
  setvisualpage(1);
  setactivepage(0);
  setfillstyle(SOLID_FILL, YELLOW);
  bar(300, 100, 400, 200);
  /* the active page 0: no white bar, the yellow one */
  printf("drawn %u %u\n", getpixel(150, 150), getpixel(350, 150));
  fflush(stdout);
  getch();
  closegraph();
  return 0;
}
