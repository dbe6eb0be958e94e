// Key test and key read without echo. An extended key (arrows, function keys,
// Home, End, PgUp, PgDn, Ins, Del) arrives as two reads: 0, then its PC scan code.
#pragma once

namespace dos {

int getch();  // waits for a key; no echo
int kbhit();  // non-zero when a key is waiting

}  // namespace dos
