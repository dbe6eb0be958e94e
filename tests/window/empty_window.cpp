// The baseline beside the editor's idle cost: a window of the same size and
// renderer that shows one black picture and then only waits for SDL events,
// until it is closed. Prints "ready" once shown.
#include <SDL.h>

#include <cstdio>

#include "platform/host/sdl/renderer_choice.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("EMPTY", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640, 480, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? host::sdl::create_renderer(window) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("ready\n");
  std::fflush(stdout);
  SDL_Event event;
  while (SDL_WaitEvent(&event) == 1) {
    if (event.type == SDL_QUIT) {
      break;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
