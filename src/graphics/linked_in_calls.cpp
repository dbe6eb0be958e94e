// The classic calls for linked-in drivers and fonts, user driver and font
// files, and the graphics buffer. Every driver and font is built in here:
// registering one gives its number, and files are not loaded.
#include <zorbel/graphics.h>

#include <cstdlib>

namespace {

unsigned graph_buffer_size = 4096;  // the classic default

}  // namespace

extern "C" {

// Stand-ins for the drivers' and fonts' code: only their addresses count.
void EGAVGA_driver(void) {}
void CGA_driver(void) {}
void Herc_driver(void) {}
void ATT_driver(void) {}
void PC3270_driver(void) {}
void IBM8514_driver(void) {}
void triplex_font(void) {}
void small_font(void) {}
void sansserif_font(void) {}
void gothic_font(void) {}

int registerbgidriver(void (*driver)(void)) {
  if (driver == EGAVGA_driver) {
    return VGA;
  }
  if (driver == CGA_driver) {
    return CGA;
  }
  if (driver == Herc_driver) {
    return HERCMONO;
  }
  if (driver == ATT_driver) {
    return ATT400;
  }
  if (driver == PC3270_driver) {
    return PC3270;
  }
  if (driver == IBM8514_driver) {
    return IBM8514;
  }
  return grInvalidDriver;
}

int registerbgifont(void (*font)(void)) {
  if (font == triplex_font) {
    return TRIPLEX_FONT;
  }
  if (font == small_font) {
    return SMALL_FONT;
  }
  if (font == sansserif_font) {
    return SANS_SERIF_FONT;
  }
  if (font == gothic_font) {
    return GOTHIC_FONT;
  }
  return grInvalidFontNum;
}

int installuserdriver(const char* name, int (*detect)(void)) {
  (void)name, (void)detect;
  return grError;
}

int installuserfont(const char* name) {
  (void)name;
  return grError;
}

unsigned setgraphbufsize(unsigned bufsize) {
  const unsigned last = graph_buffer_size;
  graph_buffer_size = bufsize;
  return last;
}

void* _graphgetmem(unsigned size) {
  return std::malloc(size);
}

void _graphfreemem(void* ptr, unsigned size) {
  (void)size;
  std::free(ptr);
}

}  // extern "C"
