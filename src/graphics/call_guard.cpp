#include "graphics/call_guard.h"

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"

namespace zorbel::graphics {

namespace {
int refused = bgi::grOk;
}

bool graphics_on() {
  if (bgi::graphics_active()) {
    return true;
  }
  refused = bgi::grNoInitGraph;
  return false;
}

int take_result() {
  const int library = bgi::graphresult();
  const int code = refused != bgi::grOk ? refused : library;
  refused = bgi::grOk;
  return code;
}

void set_result(int code) {
  refused = code;
}

}  // namespace zorbel::graphics
