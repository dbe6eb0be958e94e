// Keys from the terminal, for text mode under the window host. An input that is
// closed or not a terminal counts as a key, so text mode never hangs there.
#pragma once

namespace dos {

int terminal_getch();
bool terminal_kbhit();

}  // namespace dos
