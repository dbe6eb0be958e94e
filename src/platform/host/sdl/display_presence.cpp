#include "platform/host/sdl/display_presence.h"

#include <SDL.h>

#include <strings.h>
#include <cstdio>
#include <cstdlib>

namespace host::sdl {

namespace {

bool unseen_driver(const char* name) {
  return name != nullptr && (strcasecmp(name, "offscreen") == 0 || strcasecmp(name, "dummy") == 0 ||
                             strcasecmp(name, "evdev") == 0);
}

bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string display_absence() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    return "SDL started no video driver";
  }
  if (!unseen_driver(driver)) {
    return {};
  }
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && strcasecmp(asked, driver) == 0) {
    return {};
  }
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  return std::string("no window system answered; SDL found only its \"") + driver +
         "\" video driver";
}

void refuse_without_display(const std::string& why) {
  std::fflush(stdout);
  std::fprintf(stderr, "ZORBEL: no display (%s)\n", why.c_str());
  std::exit(1);
}

}  // namespace host::sdl
