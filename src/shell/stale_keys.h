// Keys struck where keys mean nothing.
#pragma once

namespace zorbel {

// Empties the keyboard buffer. The start-up screen and the wait for a menu
// click take only the mouse; a key struck there would otherwise wait in the
// buffer and be taken by the next command (a Circle stored the moment it
// opens, a prompt answered unseen). Keys typed once a command runs stay as
// type-ahead.
void discard_waiting_keys();

}  // namespace zorbel
