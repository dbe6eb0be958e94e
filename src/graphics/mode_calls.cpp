// The mode, page and palette calls of <graphics.h>, and the handouts'
// initwindow.
#include <zorbel/graphics.h>

#include "graphics/call_guard.h"
#include "graphics/where_it_draws.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"

using zorbel::graphics::graphics_on;

namespace {

bgi::Palette as_library(const struct palettetype& p) {
  bgi::Palette out{};
  out.size = p.size;
  for (int n = 0; n <= MAXCOLORS; ++n) {
    out.colors[n] = p.colors[n];
  }
  return out;
}

}  // namespace

extern "C" {

void restorecrtmode(void) {
  if (graphics_on()) {
    zorbel::graphics::leave_for_text();
  }
}
void detectgraph(int* graphdriver, int* graphmode) {
  bgi::detectgraph(graphdriver, graphmode);
}
int getgraphmode(void) {
  return graphics_on() ? bgi::getgraphmode() : 0;
}
void setgraphmode(int mode) {
  if (graphics_on()) {
    zorbel::graphics::back_from_text(mode);
  }
}
int getmaxmode(void) {
  return graphics_on() ? bgi::getmaxmode() : 0;
}
void getmoderange(int graphdriver, int* lomode, int* himode) {
  bgi::getmoderange(graphdriver, lomode, himode);
}
char* getdrivername(void) {
  return const_cast<char*>(bgi::getdrivername());
}
char* getmodename(int mode_number) {
  return const_cast<char*>(bgi::getmodename(mode_number));
}
void graphdefaults(void) {
  if (graphics_on()) {
    bgi::graphdefaults();
  }
}
void setactivepage(int page) {
  if (graphics_on()) {
    bgi::setactivepage(page);
  }
}
void setvisualpage(int page) {
  if (graphics_on()) {
    bgi::setvisualpage(page);
  }
}

void getpalette(struct palettetype* palette) {
  if (graphics_on() && palette != nullptr) {
    bgi::Palette p{};
    bgi::getpalette(&p);
    palette->size = p.size;
    for (int n = 0; n <= MAXCOLORS; ++n) {
      palette->colors[n] = p.colors[n];
    }
  }
}
struct palettetype* getdefaultpalette(void) {
  // The classic call gives a pointer the program may read (and, classically,
  // write: a copy is handed out each time).
  static struct palettetype copy;
  const bgi::Palette& p = bgi::getdefaultpalette();
  copy.size = p.size;
  for (int n = 0; n <= MAXCOLORS; ++n) {
    copy.colors[n] = p.colors[n];
  }
  return &copy;
}
int getpalettesize(void) {
  return bgi::getpalettesize();
}
void setpalette(int colornum, int color) {
  if (graphics_on()) {
    bgi::setpalette(colornum, color);
  }
}
void setallpalette(const struct palettetype* palette) {
  if (!graphics_on()) {
    return;
  }
  if (palette == nullptr) {
    zorbel::graphics::set_result(bgi::grError);
    return;
  }
  bgi::setallpalette(as_library(*palette));
}
void setrgbpalette(int colornum, int red, int green, int blue) {
  if (graphics_on()) {
    bgi::setrgbpalette(colornum, red, green, blue);
  }
}
int zorbel_nearest_color(int red, int green, int blue) {
  return bgi::nearest_colour(red, green, blue);
}

int zorbel_initwindow(int width, int height) {
  int driver = VGA;
  int mode = height <= 200 ? VGALO : height <= 350 ? VGAMED : VGAHI;
  (void)width;
  initgraph(&driver, &mode, "");
  return bgi::graphics_active() ? 0 : -1;
}

}  // extern "C"
