#include "graphics/where_it_draws.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "graphics/headless_run.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/bgi/png.h"
#include "platform/dos/host_port.h"
#include "platform/host/memory/memory_host.h"
#include "platform/host/sdl/sdl_host.h"

namespace zorbel::graphics {

namespace {

enum class Where { window_or_memory, window, memory };

bool window_open = false;
bool in_text = false;  // restorecrtmode's, until setgraphmode
// The host of the run in memory, once there is one; it keeps its clock and
// input across a closegraph and another initgraph.
host::memory::MemoryHost* memory_host = nullptr;
bool at_exit_arranged = false;

Where where_asked() {
  const char* where = std::getenv("ZORBEL_GRAPHICS");
  if (where != nullptr && std::strcmp(where, "headless") == 0) {
    return Where::memory;
  }
  if (where != nullptr && std::strcmp(where, "window") == 0) {
    return Where::window;
  }
  return headless_run_asked() ? Where::memory : Where::window_or_memory;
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

// A program that ends with graphics still on (no closegraph, or a run ended
// for waiting too long) still gets its pictures.
void at_exit() {
  if (!bgi::graphics_active()) {
    return;
  }
  write_png_asked();
  std::string error;
  if (memory_host != nullptr && !memory_host->finish_recording(&error)) {
    std::fprintf(stderr, "ZORBEL_GRAPHICS_GIF: %s\n", error.c_str());
  }
}

void open_window(int* graphdriver, int* graphmode, const char* pathtodriver) {
  host::install_backend(std::make_unique<host::sdl::SdlHost>(false));
  memory_host = nullptr;
  bgi::initgraph(graphdriver, graphmode, pathtodriver);
  window_open = bgi::graphics_active();
}

void open_memory(int* graphdriver, int* graphmode, const char* pathtodriver) {
  if (memory_host == nullptr) {
    auto host = std::make_unique<host::memory::MemoryHost>(headless_run_from_environment());
    memory_host = host.get();
    host::install_backend(std::move(host));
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
  const Where where = where_asked();
  window_open = false;
  if (where != Where::memory) {
    int window_driver = driver;
    int window_mode = mode;
    open_window(&window_driver, &window_mode, pathtodriver);
    if (!window_open && where == Where::window) {
      // As initgraph leaves a refusal: the code in the driver, the mode kept.
      if (graphdriver != nullptr) {
        *graphdriver = window_driver;
      }
      if (window_driver == bgi::grNotDetected) {
        note_no_window();
      }
      return;
    }
    if (window_open) {
      if (graphdriver != nullptr) {
        *graphdriver = window_driver;
      }
      if (graphmode != nullptr) {
        *graphmode = window_mode;
      }
    }
  }
  if (!window_open) {
    // No display (or none asked for): the screen in memory, where a driver
    // or mode the window refuses is refused too.
    bgi::graphresult();
    open_memory(graphdriver, graphmode, pathtodriver);
  }
  if (bgi::graphics_active() && !at_exit_arranged) {
    at_exit_arranged = std::atexit(at_exit) == 0;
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

bool in_memory() {
  return !window_open && memory_host != nullptr && bgi::graphics_active();
}

void end_program() {
  std::exit(0);
}

}  // namespace zorbel::graphics
