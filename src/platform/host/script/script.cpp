#include "platform/host/script/script.h"

#include <cctype>
#include <charconv>
#include <csignal>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace host::script {

namespace {

constexpr std::uint64_t kClickHoldMs = 50;
constexpr std::uint64_t kClickRestMs = 50;
constexpr std::uint64_t kLongestWaitMs = 1000000000;  // beyond any sensible run; no overflow

struct NamedKey {
  std::string_view name;
  std::vector<int> codes;
};

const std::vector<NamedKey>& named_keys() {
  static const std::vector<NamedKey> keys = {
      {"enter", {13}},    {"esc", {27}},     {"backspace", {8}}, {"tab", {9}},
      {"space", {32}},    {"up", {0, 72}},   {"down", {0, 80}},  {"left", {0, 75}},
      {"right", {0, 77}}, {"home", {0, 71}}, {"end", {0, 79}},   {"pgup", {0, 73}},
      {"pgdn", {0, 81}},  {"ins", {0, 82}},  {"del", {0, 83}},   {"f1", {0, 59}},
      {"f2", {0, 60}},    {"f3", {0, 61}},   {"f4", {0, 62}},    {"f5", {0, 63}},
      {"f6", {0, 64}},    {"f7", {0, 65}},   {"f8", {0, 66}},    {"f9", {0, 67}},
      {"f10", {0, 68}},
  };
  return keys;
}

bool printable(char c) {
  return c >= 33 && c <= 126;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::optional<std::uint64_t> number(std::string_view word, std::uint64_t largest) {
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value > largest) {
    return std::nullopt;
  }
  return value;
}

// Cuts a trailing comment (a '#' after a blank) off the lines whose arguments
// are words; `key #` and the text of `type` keep theirs.
std::string_view without_comment(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '#' && std::isspace(static_cast<unsigned char>(text[i - 1]))) {
      return text.substr(0, i);
    }
  }
  return text;
}

class Parser {
 public:
  Script run(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      parse_line(number, line);
    }
    script_.end_ms = clock_;
    return script_;
  }

 private:
  void parse_line(int line_number, const std::string& line) {
    line_number_ = line_number;
    line_ = line;
    std::string_view text(line);
    std::size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) {
      ++first;
    }
    text.remove_prefix(first);
    if (text.empty() || text.front() == '#') {
      return;
    }
    std::size_t verb_end = 0;
    while (verb_end < text.size() && !std::isspace(static_cast<unsigned char>(text[verb_end]))) {
      ++verb_end;
    }
    const std::string_view verb = text.substr(0, verb_end);
    // The rest after the one blank that follows the verb, kept as written.
    const std::string_view rest =
        verb_end < text.size() ? text.substr(verb_end + 1) : std::string_view();

    if (verb == "type") {
      typed(rest);
    } else if (verb == "key") {
      key(rest);
    } else if (verb == "shot") {
      shot(rest);
    } else {
      word_action(verb, words(without_comment(rest)));
    }
    if (verb != "nomouse" && verb != "nographics") {
      actions_seen_ = true;
    }
  }

  void word_action(std::string_view verb, const std::vector<std::string_view>& args) {
    if (verb == "move" || verb == "click" || verb == "rclick") {
      expect_count(args, 2);
      auto x = number(args[0], 639);
      auto y = number(args[1], 479);
      if (!x || !y) {
        fail("expected a screen pixel: X from 0 to 639, Y from 0 to 479");
      }
      move(static_cast<std::int16_t>(*x), static_cast<std::int16_t>(*y));
      if (verb != "move") {
        const Button button = verb == "click" ? Button::left : Button::right;
        add(ActionKind::press).button = button;
        clock_ += kClickHoldMs;
        add(ActionKind::release).button = button;
        clock_ += kClickRestMs;
      }
    } else if (verb == "press" || verb == "release") {
      expect_count(args, 1);
      Button button = Button::left;
      if (args[0] == "right") {
        button = Button::right;
      } else if (args[0] != "left") {
        fail("expected left or right");
      }
      add(verb == "press" ? ActionKind::press : ActionKind::release).button = button;
    } else if (verb == "wait") {
      expect_count(args, 1);
      auto ms = number(args[0], kLongestWaitMs);
      if (!ms) {
        fail("expected a number of milliseconds");
      }
      clock_ += *ms;
    } else if (verb == "close") {
      expect_count(args, 0);
      add(ActionKind::close);
    } else if (verb == "signal") {
      expect_count(args, 1);
      signal(args[0]);
    } else if (verb == "nomouse" || verb == "nographics") {
      expect_count(args, 0);
      if (actions_seen_) {
        fail("allowed only before the first action");
      }
      (verb == "nomouse" ? script_.no_mouse : script_.no_graphics) = true;
    } else {
      fail("unknown action");
    }
  }

  void typed(std::string_view text) {
    if (text.empty()) {
      fail("expected the text to type");
    }
    Action& action = add(ActionKind::keys);
    for (char c : text) {
      if (c != ' ' && !printable(c)) {
        fail("only printable characters can be typed");
      }
      action.keys.push_back(static_cast<unsigned char>(c));
    }
  }

  void key(std::string_view rest) {
    const auto args = words(rest);
    expect_count(args, 1);
    std::vector<int> codes = key_codes(args[0]);
    if (codes.empty()) {
      fail("unknown key");
    }
    add(ActionKind::keys).keys = std::move(codes);
  }

  void signal(std::string_view name) {
    const std::string wanted = lower(name);
    const int number = wanted == "term"  ? SIGTERM
                       : wanted == "int" ? SIGINT
                       : wanted == "hup" ? SIGHUP
                                         : 0;
    if (number == 0) {
      fail("expected term, int or hup");
    }
    add(ActionKind::signal).signal = number;
  }

  void shot(std::string_view rest) {
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) {
      rest.remove_suffix(1);
    }
    if (rest.empty()) {
      fail("expected a file name");
    }
    add(ActionKind::shot).file = std::string(rest);
  }

  void move(std::int16_t x, std::int16_t y) {
    Action& action = add(ActionKind::move);
    action.x = x;
    action.y = y;
  }

  Action& add(ActionKind kind) {
    Action action;
    action.at_ms = clock_;
    action.kind = kind;
    script_.actions.push_back(action);
    return script_.actions.back();
  }

  void expect_count(const std::vector<std::string_view>& args, std::size_t count) {
    if (args.size() != count) {
      fail(count == 0 ? "expected nothing after the action"
                      : "expected " + std::to_string(count) + " argument(s)");
    }
  }

  [[noreturn]] void fail(const std::string& reason) {
    throw ScriptSyntaxError(line_number_, line_, reason);
  }

  Script script_;
  std::uint64_t clock_ = 0;
  bool actions_seen_ = false;
  int line_number_ = 0;
  std::string line_;
};

}  // namespace

ScriptSyntaxError::ScriptSyntaxError(int number, const std::string& text, const std::string& reason)
    : std::invalid_argument("line " + std::to_string(number) + ": " + reason + ": " + text),
      line_number(number),
      line_text(text) {}

Script parse_script(const std::string& text) {
  return Parser().run(text);
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    }
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    }
    if (i > start) {
      out.push_back(text.substr(start, i - start));
    }
  }
  return out;
}

std::vector<int> key_codes(std::string_view name) {
  if (name.size() == 1 && printable(name[0])) {
    return {static_cast<unsigned char>(name[0])};
  }
  const std::string wanted = lower(name);
  for (const NamedKey& named : named_keys()) {
    if (named.name == wanted) {
      return named.codes;
    }
  }
  return {};
}

}  // namespace host::script
