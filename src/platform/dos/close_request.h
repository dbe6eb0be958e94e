// The desktop's request to close the program (the window's close button).
#pragma once

namespace dos {

// True once a close was requested and not yet taken; taking it clears it.
bool close_requested();
void clear_close_request();

}  // namespace dos
