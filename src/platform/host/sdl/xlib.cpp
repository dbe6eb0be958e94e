#include "platform/host/sdl/xlib.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace host::sdl {

namespace {

constexpr const char* kDirectRendering[] = {"DRI3", "DRI2", "NV-GLX"};

void* xlib_function(const char* name) {
  static void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  return xlib != nullptr ? dlsym(xlib, name) : nullptr;
}

using ErrorHandler = int (*)(Display*, XErrorEvent*);
ErrorHandler handler_before = nullptr;

int pass_sends_to_closed_windows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    return 0;
  }
  return handler_before != nullptr ? handler_before(display, error) : 0;
}

}  // namespace

bool x11_renders_directly(void* display) {
  using QueryExtension = Bool (*)(Display*, const char*, int*, int*, int*);
  auto* query = reinterpret_cast<QueryExtension>(xlib_function("XQueryExtension"));
  if (query == nullptr) {
    return true;
  }
  for (const char* name : kDirectRendering) {
    int opcode = 0, event = 0, error = 0;
    if (query(static_cast<Display*>(display), name, &opcode, &event, &error) != 0) {
      return true;
    }
  }
  return false;
}

void tolerate_events_sent_to_closed_windows() {
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
  auto* set_handler = reinterpret_cast<SetErrorHandler>(xlib_function("XSetErrorHandler"));
  if (set_handler == nullptr) {
    return;
  }
  // Called again around every window's life: SDL's video start and end may put
  // back the handler they found, and the late error can come while the
  // connection closes.
  const ErrorHandler previous = set_handler(&pass_sends_to_closed_windows);
  if (previous != &pass_sends_to_closed_windows) {
    handler_before = previous;
  }
}

}  // namespace host::sdl
