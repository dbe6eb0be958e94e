// Where the screen is shown in the JavaScript module: memory alone. The
// module's JavaScript writes the PNG that ZORBEL_GRAPHICS_PNG names and
// answers the keyboard and time calls.
#include "graphics/where_it_draws.h"

#include <cstdlib>

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"

namespace zorbel::graphics {

void open_graphics(int* graphdriver, int* graphmode, const char* pathtodriver) {
  bgi::set_display_hooks({});
  bgi::initgraph(graphdriver, graphmode, pathtodriver);
}

void close_graphics() {
  bgi::closegraph();
}

bool in_window() {
  return false;
}

bool in_memory() {
  return false;
}

void end_program() {
  std::exit(0);
}

}  // namespace zorbel::graphics
