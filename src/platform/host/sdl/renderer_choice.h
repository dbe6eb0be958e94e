// Which SDL renderer the window gets.
#pragma once

#include <SDL.h>

namespace host::sdl {

// Where the display draws on a graphics card: SDL's first accelerated
// renderer. Elsewhere (Xvfb, a remote X display) that renderer is OpenGL on a
// software rasteriser, which maps a compiler and starts a thread per core to
// show one 640 x 480 picture: there SDL's plain software renderer, drawing
// into the window's own framebuffer, does the same with none of that.
// A renderer named in SDL_RENDER_DRIVER is taken as asked. Null on failure.
SDL_Renderer* create_renderer(SDL_Window* window);

// True when the window's display renders on a graphics card, as far as can be
// told; displays that cannot be asked count as accelerated.
bool display_renders_on_hardware(SDL_Window* window);

}  // namespace host::sdl
