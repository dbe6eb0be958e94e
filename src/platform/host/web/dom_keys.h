// The PC key codes for a key the browser reports by its KeyboardEvent.key name.
#pragma once

#include <string_view>
#include <vector>

namespace host::web {

// A printable ASCII character as itself; Enter 13, Backspace 8, Esc 27, Tab 9;
// the arrows, Home, End, PgUp, PgDn, Ins, Del and F1-F10 as 0 then their scan
// code. Any other key (modifiers, F11, characters outside ASCII) gives nothing.
std::vector<int> codes_for_dom_key(std::string_view key);

}  // namespace host::web
