// The desktop's request to close the program (the window's close button), and
// what leaving now would lose.
#pragma once

#include <functional>

namespace dos {

// True once a close was requested and not yet taken; taking it clears it.
bool close_requested();
void clear_close_request();

// The program tells how to see whether leaving now would lose work. A host
// that cannot hand the question to the program before it goes (a web page
// being left or reloaded) asks its own question while the test says true.
// Without a test nothing is at stake.
void set_work_at_stake_test(std::function<bool()> test);
bool work_at_stake();

}  // namespace dos
