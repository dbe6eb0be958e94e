#include "platform/host/sdl/renderer_choice.h"

#include <SDL_syswm.h>

#include "platform/host/sdl/xlib.h"

namespace host::sdl {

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
