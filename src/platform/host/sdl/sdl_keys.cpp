#include "platform/host/sdl/sdl_keys.h"

namespace host::sdl {

std::vector<int> codes_for_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {13};
    case SDLK_BACKSPACE:
      return {8};
    case SDLK_ESCAPE:
      return {27};
    case SDLK_TAB:
      return {9};
    case SDLK_UP:
      return {0, 72};
    case SDLK_DOWN:
      return {0, 80};
    case SDLK_LEFT:
      return {0, 75};
    case SDLK_RIGHT:
      return {0, 77};
    case SDLK_HOME:
      return {0, 71};
    case SDLK_END:
      return {0, 79};
    case SDLK_PAGEUP:
      return {0, 73};
    case SDLK_PAGEDOWN:
      return {0, 81};
    case SDLK_INSERT:
      return {0, 82};
    case SDLK_DELETE:
      return {0, 83};
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    return {0, 59 + static_cast<int>(key - SDLK_F1)};
  }
  return {};
}

std::vector<int> codes_for_text(const char* utf8) {
  std::vector<int> codes;
  for (const char* c = utf8; *c != '\0'; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    if (byte >= 32 && byte <= 126) {
      codes.push_back(byte);
    }
  }
  return codes;
}

}  // namespace host::sdl
