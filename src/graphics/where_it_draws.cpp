#include "graphics/where_it_draws.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/bgi/png.h"
#include "platform/dos/host_port.h"
#include "platform/host/sdl/sdl_host.h"

namespace zorbel::graphics {

namespace {

bool window_open = false;
bool in_text = false;  // restorecrtmode's, until setgraphmode
bool png_at_exit_arranged = false;

bool headless_asked() {
  const char* where = std::getenv("ZORBEL_GRAPHICS");
  return where != nullptr && std::strcmp(where, "headless") == 0;
}

void write_png_asked() {
  const char* path = std::getenv("ZORBEL_GRAPHICS_PNG");
  if (path == nullptr || *path == '\0') {
    return;
  }
  std::string error;
  if (!bgi::write_png(path, &error)) {
    std::fprintf(stderr, "ZORBEL_GRAPHICS_PNG: %s\n", error.c_str());
  }
}

// A program that ends with graphics still on (no closegraph) still gets its
// picture.
void at_exit() {
  if (bgi::graphics_active()) {
    write_png_asked();
  }
}

void start(int* graphdriver, int* graphmode, const char* pathtodriver, bool window) {
  if (window) {
    host::install_backend(std::make_unique<host::sdl::SdlHost>());
  } else {
    bgi::set_display_hooks({});
  }
  bgi::initgraph(graphdriver, graphmode, pathtodriver);
}

}  // namespace

void open_graphics(int* graphdriver, int* graphmode, const char* pathtodriver) {
  if (bgi::graphics_active()) {
    // Started again where it draws: the same window (its open is a no-op)
    // or memory, the settings and the screen put back to their start.
    bgi::initgraph(graphdriver, graphmode, pathtodriver);
    window_open = window_open && bgi::graphics_active();
    in_text = false;
    return;
  }
  const int driver = graphdriver != nullptr ? *graphdriver : bgi::DETECT;
  const int mode = graphmode != nullptr ? *graphmode : bgi::VGAHI;
  window_open = false;
  if (!headless_asked()) {
    start(graphdriver, graphmode, pathtodriver, true);
    window_open = bgi::graphics_active();
    if (!window_open) {
      // No display: the same call again with the screen in memory (a
      // driver or mode it refuses is refused there too).
      bgi::graphresult();
      if (graphdriver != nullptr) {
        *graphdriver = driver;
      }
      if (graphmode != nullptr) {
        *graphmode = mode;
      }
      start(graphdriver, graphmode, pathtodriver, false);
    }
  } else {
    start(graphdriver, graphmode, pathtodriver, false);
  }
  if (bgi::graphics_active() && !png_at_exit_arranged) {
    png_at_exit_arranged = std::atexit(at_exit) == 0;
  }
}

void close_graphics() {
  if (bgi::graphics_active()) {
    write_png_asked();
  }
  bgi::closegraph();
  window_open = false;
  in_text = false;
}

void leave_for_text() {
  bgi::restorecrtmode();
  in_text = true;
}

void back_from_text(int mode) {
  bgi::setgraphmode(mode);
  if (bgi::getgraphmode() == mode) {
    in_text = false;
  }
}

bool in_window() {
  return window_open && !in_text && bgi::graphics_active();
}

void end_program() {
  std::exit(0);
}

}  // namespace zorbel::graphics
