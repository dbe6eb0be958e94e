#include "platform/host/sdl/renderer_choice.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace host::sdl {

namespace {

constexpr const char* kDirectRendering[] = {"DRI3", "DRI2", "NV-GLX"};

// An X server renders on a card when it offers direct rendering to its
// clients (kDirectRendering: DRI3 or DRI2 for the open drivers, NV-GLX for
// NVIDIA's own). Xlib is asked through the copy SDL already loaded.
bool x11_renders_directly(void* display) {
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) {
    return true;
  }
  using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
  auto* query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
  bool direct = true;
  if (query != nullptr) {
    direct = false;
    for (const char* name : kDirectRendering) {
      int opcode = 0, event = 0, error = 0;
      if (query(display, name, &opcode, &event, &error) != 0) {
        direct = true;
        break;
      }
    }
  }
  dlclose(xlib);
  return direct;
}

}  // namespace

bool display_renders_on_hardware(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
    return true;
  }
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    return x11_renders_directly(info.info.x11.display);
  }
#endif
  return true;
}

SDL_Renderer* create_renderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software =
      (asked == nullptr || *asked == '\0') && !display_renders_on_hardware(window);
  // The software renderer draws into the window's framebuffer; without this
  // SDL would open an OpenGL context just to decide how to show that.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
  if (renderer == nullptr && !software) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

}  // namespace host::sdl
