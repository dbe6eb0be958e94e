// every_call.c's calls through the library's C++ face, in the same order;
// prints the same lines and writes the screen to OUT.png.
//   every_call_twin OUT.png
#include <cstdio>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "vector/renderer.h"

int main(int argc, char** argv) {
  using namespace bgi;
  int driver = DETECT, mode = 0;
  const std::array<std::uint8_t, 8> pattern{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  if (argc != 2) {
    std::fprintf(stderr, "usage: every_call_twin OUT.png\n");
    return 2;
  }
  initgraph(&driver, &mode, "");
  std::printf("driver %d mode %d\n", driver, mode);
  restorecrtmode();
  initgraph(&driver, &mode, nullptr);
  std::printf("again %d\n", graphresult());
  std::printf("message %s\n", grapherrormsg(grInvalidFontNum));

  std::printf("max %d %d %d\n", getmaxx(), getmaxy(), getmaxcolor());
  setbkcolor(BLUE);
  cleardevice();
  std::printf("bk %d\n", getbkcolor());
  setcolor(YELLOW);
  std::printf("colour %d\n", getcolor());
  line(0, 0, getmaxx(), getmaxy());
  moveto(20, 20);
  lineto(200, 40);
  std::printf("pen %d %d\n", getx(), gety());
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
  std::printf("text %d %d\n", textwidth("Default"), textheight("Default"));
  outtextxy(10, 60, "Default");

  const unsigned size = imagesize(300, 180, 340, 220);
  std::printf("imagesize %u\n", size);
  std::vector<std::uint8_t> image(size);
  getimage(300, 180, 340, 220, image.data());
  putimage(10, 100, image.data(), COPY_PUT);
  putimage(60, 100, image.data(), XOR_PUT);
  putimage(110, 100, image.data(), OR_PUT);
  putimage(160, 100, image.data(), AND_PUT);
  putimage(210, 100, image.data(), NOT_PUT);

  for (int x = 0; x < 16; ++x) {
    putpixel(600 + x, 20, x);
  }
  std::printf("pixel %u %u\n", getpixel(607, 20), getpixel(-1, -1));

  zorbel::bezier_curv(20, 470, 100, 380, 200, 470, 300, 380, 15, zorbel::kBezierStep);

  setviewport(440, 20, 600, 100, 1);
  clearviewport();
  setcolor(LIGHTMAGENTA);
  circle(80, 40, 60);
  setviewport(0, 0, getmaxx(), getmaxy(), 1);

  const std::uint8_t* screen = screen_pixels();
  unsigned long sum = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    sum = sum * 31 + screen[i];
  }
  std::printf("screen %lu\n", sum);
  std::string error;
  if (!write_png(argv[1], &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Drawing in memory with nothing scripted, no key waits at first; getch
  // gives Escape once the run's budget is spent.
  std::printf("key 27\n");
  closegraph();
  return 0;
}
