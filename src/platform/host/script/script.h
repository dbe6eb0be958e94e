// A user's actions read from a script file, laid out on the program's clock.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::script {

enum class ActionKind { move, press, release, keys, close, shot, signal };
enum class Button { left, right };

struct Action {
  std::uint64_t at_ms = 0;  // when it takes effect on the program's clock
  ActionKind kind = ActionKind::move;
  std::int16_t x = 0;  // move
  std::int16_t y = 0;
  Button button = Button::left;  // press, release
  std::vector<int> keys;         // keys: codes in order (an extended key is 0, scan code)
  std::string file;              // shot
  int signal = 0;                // signal: raised at its time, as `kill` would send it
};

struct Script {
  bool no_mouse = false;
  bool no_graphics = false;
  std::vector<Action> actions;  // in time order
  std::uint64_t end_ms = 0;     // the time after the last line (its waits included)
};

// A line that is not one of the script's actions.
struct ScriptSyntaxError : std::invalid_argument {
  ScriptSyntaxError(int line_number, const std::string& line_text, const std::string& reason);
  int line_number;
  std::string line_text;
};

// Reads a whole script; throws ScriptSyntaxError at the first malformed line.
Script parse_script(const std::string& text);

// The words of a line: its runs of characters other than white space.
std::vector<std::string_view> words(std::string_view text);

// The codes a key of the script's `key` line gives: a printable character as
// itself, or a name in any letter case (enter, esc, up, f1 ...); empty for a
// name it does not know.
std::vector<int> key_codes(std::string_view name);

}  // namespace host::script
