// Whether SDL's video reached a screen a person can see. SDL falls back to
// its off-screen driver where no window system answers; a window there is
// shown to no one, so the program refuses to run instead, unless that driver
// was asked for (SDL_VIDEODRIVER=offscreen or dummy).
#pragma once

#include <string>

namespace host::sdl {

// With SDL's video started: empty when its driver shows windows (or the
// off-screen driver was asked for), else why there is no display.
std::string display_absence();

// "ZORBEL: no display (WHY)" on standard error and the process ends with
// status 1, as a failed graphics start ends it.
[[noreturn]] void refuse_without_display(const std::string& why);

}  // namespace host::sdl
