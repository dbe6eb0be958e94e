// A headless run's input (ZORBEL_GRAPHICS_INPUT): what the user does and when,
// on the run's virtual clock, one event a line:
//   at 1.5 key q            at 2 move 320 240
//   at 2.1 press left       at 2.2 release left       at 3 key Escape
// Times are seconds (to the millisecond) and never go back; `#` starts a
// comment; blank lines are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::memory {

enum class InputKind { key, move, press, release };

struct InputEvent {
  std::uint64_t at_ms = 0;
  InputKind kind = InputKind::key;
  std::vector<int> keys;  // key: its codes (an extended key is 0, scan code)
  std::int16_t x = 0;     // move
  std::int16_t y = 0;
  bool left = true;  // press, release: the left button, else the right
};

// A script read: its events in time order, or the first line that is no
// event (error_line from 1) and why.
struct InputScript {
  std::vector<InputEvent> events;
  int error_line = 0;
  std::string why;
};

// "2", "1.5", "0.125": seconds with at most three decimals, as milliseconds;
// nothing for any other text.
std::optional<std::uint64_t> milliseconds_of(std::string_view seconds);

InputScript parse_input_script(const std::string& text);

}  // namespace host::memory
