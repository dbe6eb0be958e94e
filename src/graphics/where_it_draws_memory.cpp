// Where the screen is shown in the JavaScript module: memory alone, on the
// run's virtual clock and input script (which Node hands over as the
// environment; a page keeps its own clock and events). The module's
// JavaScript writes the PNG that ZORBEL_GRAPHICS_PNG names.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "graphics/headless_run.h"
#include "graphics/where_it_draws.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/dos/host_port.h"

namespace zorbel::graphics {

namespace {

bool host_started = false;

bool window_asked() {
  const char* where = std::getenv("ZORBEL_GRAPHICS");
  return where != nullptr && std::strcmp(where, "window") == 0;
}

}  // namespace

void open_graphics(int* graphdriver, int* graphmode, const char* pathtodriver) {
  if (window_asked() && !bgi::graphics_active()) {
    bgi::DisplayHooks none;
    none.open = [] { return bgi::grNotDetected; };
    none.detail = [] { return std::string("no display: the JavaScript module draws in memory"); };
    bgi::set_display_hooks(std::move(none));
    bgi::initgraph(graphdriver, graphmode, pathtodriver);
    note_no_window();
    host_started = false;
    return;
  }
  if (!host_started) {
    host::install_backend(
        std::make_unique<host::memory::MemoryHost>(headless_run_from_environment()));
    host_started = true;
  }
  bgi::initgraph(graphdriver, graphmode, pathtodriver);
}

void close_graphics() {
  bgi::closegraph();
}

void leave_for_text() {
  bgi::restorecrtmode();
}

void back_from_text(int mode) {
  bgi::setgraphmode(mode);
}

bool in_window() {
  return false;
}

bool in_memory() {
  return host_started && bgi::graphics_active();
}

void end_program() {
  std::exit(0);
}

}  // namespace zorbel::graphics
