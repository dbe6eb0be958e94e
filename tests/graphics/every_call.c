/* Every call of <graphics.h> and <conio.h> once or more, as a program of the
 * classic kind would make them; prints what the queries give. The same
 * calls through the library's C++ face are in every_call_twin.cpp: the two
 * must print the same and leave the same screen.
 *
 *   every_call [OUT.png]   (the screen written by zorbel_write_png too) */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  int driver = DETECT, mode = 0, error, x, y;
  static const char pattern[] = "\x81\x42\x24\x18\x18\x24\x42\x81";
  unsigned size;
  void* image;
  const unsigned char* screen;
  unsigned long sum = 0;

  initgraph(&driver, &mode, "");
  error = graphresult();
  if (error != grOk) {
    printf("graphic error %s\n", grapherrormsg(error));
    return 1;
  }
  printf("driver %d mode %d\n", driver, mode);
  restorecrtmode();
  initgraph(&driver, &mode, NULL);
  printf("again %d\n", graphresult());
  printf("message %s\n", grapherrormsg(grInvalidFontNum));

  printf("max %d %d %d\n", getmaxx(), getmaxy(), getmaxcolor());
  setbkcolor(BLUE);
  cleardevice();
  printf("bk %d\n", getbkcolor());
  setcolor(YELLOW);
  printf("colour %d\n", getcolor());
  line(0, 0, getmaxx(), getmaxy());
  moveto(20, 20);
  lineto(200, 40);
  printf("pen %d %d\n", getx(), gety());
  rectangle(10, 300, 120, 400);
  circle(320, 240, 60);
  arc(320, 240, 30, 150, 80);
  ellipse(480, 120, 0, 270, 70, 30);
  setfillstyle(HATCH_FILL, LIGHTRED);
  pieslice(160, 160, 45, 300, 50);
  bar(400, 300, 460, 360);
  setfillstyle(SLASH_FILL, LIGHTGREEN);
  bar3d(480, 300, 560, 420, 15, 1);
  setcolor(WHITE);
  circle(100, 430, 30);
  setfillpattern(pattern, LIGHTCYAN);
  floodfill(100, 430, WHITE);

  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  settextjustify(CENTER_TEXT, TOP_TEXT);
  outtextxy(320, 10, "Triplex");
  settextstyle(SMALL_FONT, VERT_DIR, 5);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  outtextxy(620, 300, "Small");
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
  outtextxy(200, 470, "Sans serif");
  settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
  moveto(380, 200);
  outtext("Gothic");
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
  printf("text %d %d\n", textwidth("Default"), textheight("Default"));
  outtextxy(10, 60, "Default");

  size = imagesize(300, 180, 340, 220);
  printf("imagesize %u\n", size);
  image = malloc(size);
  getimage(300, 180, 340, 220, image);
  putimage(10, 100, image, COPY_PUT);
  putimage(60, 100, image, XOR_PUT);
  putimage(110, 100, image, OR_PUT);
  putimage(160, 100, image, AND_PUT);
  putimage(210, 100, image, NOT_PUT);
  free(image);

  for (x = 0; x < 16; ++x)
    putpixel(600 + x, 20, x);
  printf("pixel %u %u\n", getpixel(607, 20), getpixel(-1, -1));

  zorbel_bezier(20, 470, 100, 380, 200, 470, 300, 380);

  setviewport(440, 20, 600, 100, 1);
  clearviewport();
  setcolor(LIGHTMAGENTA);
  circle(80, 40, 60);
  setviewport(0, 0, getmaxx(), getmaxy(), 1);

  screen = zorbel_screen();
  for (y = 0; y < 640 * 480; ++y)
    sum = sum * 31 + screen[y];
  printf("screen %lu\n", sum);
  fflush(stdout);
  if (argc > 1 && zorbel_write_png(argv[1]) != 0) {
    printf("png %d\n", graphresult());
    return 1;
  }

  if (kbhit())
    printf("a key waits\n");
  delay(10);
  printf("key %d\n", getch());
  closegraph();
  return 0;
}
