// Every classic call but the start-up ones draws only between initgraph and
// closegraph; otherwise it does nothing, gives 0 and leaves grNoInitGraph for
// graphresult.
#pragma once

namespace zorbel::graphics {

// True when graphics are on; else records grNoInitGraph and gives false.
bool graphics_on();

// The code graphresult gives: the guard's when it refused a call since the
// last reading, else the library's. Reading it resets both to grOk.
int take_result();

// Records a code for graphresult (the extensions' own errors).
void set_result(int code);

}  // namespace zorbel::graphics
