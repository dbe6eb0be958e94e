// A small program on the platform alone: waits through the mouse driver for a
// left click, draws a circle where it came, and after a key saves the screen
// to the file named by its argument. Driven by the real-window test and the
// idle-CPU measurement.
#include <cstdio>

#include "platform/bgi/bgi.h"
#include "platform/bgi/png.h"
#include "platform/dos/close_request.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"
#include "platform/host/host.h"

namespace {

constexpr int kRadius = 20;

dos::MouseRegisters mouse(std::uint16_t function, std::uint16_t bx = 0) {
  dos::MouseRegisters regs;
  regs.ax = function;
  regs.bx = bx;
  dos::int33(regs);
  return regs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", argv[0]);
    return 2;
  }
  host::start_from_environment();
  if (mouse(0).ax == 0) {
    std::fprintf(stderr, "no mouse\n");
    return 1;
  }
  int driver = bgi::DETECT;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  const int result = bgi::graphresult();
  if (result != bgi::grOk) {
    std::fprintf(stderr, "graphic error %s\n", bgi::grapherrormsg(result));
    return 1;
  }
  mouse(1);
  std::printf("ready\n");
  std::fflush(stdout);

  while ((mouse(5, 0).ax & 1) == 0) {
    if (dos::close_requested()) {
      bgi::closegraph();
      return 4;
    }
  }
  const dos::MouseRegisters at = mouse(3);
  const int x = static_cast<std::int16_t>(at.cx);
  const int y = static_cast<std::int16_t>(at.dx);
  bgi::setcolor(bgi::WHITE);
  bgi::circle(x, y, kRadius);
  std::printf("clicked %d %d\n", x, y);
  std::fflush(stdout);

  dos::getch();
  std::string error;
  if (!bgi::write_png(argv[1], &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("saved\n");
  std::fflush(stdout);
  bgi::closegraph();
  return 0;
}
