#include "platform/host/memory/input_script.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/bgi/bgi.h"
#include "platform/host/script/script.h"

namespace host::memory {

namespace {

// Beyond any run anyone waits for, and far from overflowing the clock.
constexpr std::uint64_t kLatestMs = 1000000000000ULL;

}  // namespace

std::optional<std::uint64_t> milliseconds_of(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  if (whole.empty() || whole.size() > 12 || fraction.size() > 3 ||
      (point != std::string_view::npos && fraction.empty())) {
    return std::nullopt;
  }
  std::uint64_t seconds = 0;
  auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
  if (error != std::errc() || end != whole.data() + whole.size()) {
    return std::nullopt;
  }
  std::uint64_t thousandths = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const char digit = k < fraction.size() ? fraction[k] : '0';
    if (digit < '0' || digit > '9') {
      return std::nullopt;
    }
    thousandths = thousandths * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  const std::uint64_t ms = seconds * 1000 + thousandths;
  if (ms > kLatestMs) {
    return std::nullopt;
  }
  return ms;
}

namespace {

std::optional<int> coordinate_of(std::string_view text, int largest) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > largest) {
    return std::nullopt;
  }
  return value;
}

// The script language's names as the editor's scripts spell them too.
std::vector<int> codes_of_key(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> kLongNames[] = {
      {"escape", "esc"},    {"return", "enter"}, {"pageup", "pgup"},
      {"pagedown", "pgdn"}, {"insert", "ins"},   {"delete", "del"},
  };
  std::string lowered(name);
  for (char& c : lowered) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (name.size() > 1) {
    for (const auto& [long_name, short_name] : kLongNames) {
      if (lowered == long_name) {
        return script::key_codes(short_name);
      }
    }
  }
  return script::key_codes(name);
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out.push_back('"');
  return out;
}

// The event of a line's words, or why there is none in *why.
std::optional<InputEvent> event_of(const std::vector<std::string_view>& words, std::string* why) {
  auto refuse = [why](std::string reason) {
    *why = std::move(reason);
    return std::nullopt;
  };
  if (words[0] != "at") {
    return refuse("expected \"at SECONDS\" and an event, not \"" + std::string(words[0]) + "\"");
  }
  if (words.size() < 3) {
    return refuse("expected \"at SECONDS\" and an event (key, move, press or release)");
  }
  InputEvent event;
  const std::optional<std::uint64_t> at = milliseconds_of(words[1]);
  if (!at) {
    return refuse(quoted(words[1]) + " is not a time in seconds (such as 2 or 1.5)");
  }
  event.at_ms = *at;
  const std::string_view verb = words[2];
  const std::size_t arguments = words.size() - 3;
  auto takes = [&](std::size_t count) { return arguments == count; };
  if (verb == "key") {
    if (!takes(1)) {
      return refuse("key takes one key (a character or a name such as Escape, Enter, Up, F1)");
    }
    event.kind = InputKind::key;
    event.keys = codes_of_key(words[3]);
    if (event.keys.empty()) {
      return refuse("unknown key \"" + std::string(words[3]) + "\"");
    }
  } else if (verb == "move") {
    if (!takes(2)) {
      return refuse("move takes the x and y of a screen pixel");
    }
    const std::optional<int> x = coordinate_of(words[3], bgi::kScreenWidth - 1);
    const std::optional<int> y = coordinate_of(words[4], bgi::kScreenHeight - 1);
    if (!x || !y) {
      return refuse(quoted(std::string(words[3]) + " " + std::string(words[4])) +
                    " is not a screen pixel (x 0 to 639, y 0 to 479)");
    }
    event.kind = InputKind::move;
    event.x = static_cast<std::int16_t>(*x);
    event.y = static_cast<std::int16_t>(*y);
  } else if (verb == "press" || verb == "release") {
    if (!takes(1)) {
      return refuse(std::string(verb) + " takes a button, left or right");
    }
    if (words[3] != "left" && words[3] != "right") {
      return refuse(quoted(words[3]) + " is no button (left or right)");
    }
    event.kind = verb == "press" ? InputKind::press : InputKind::release;
    event.left = words[3] == "left";
  } else {
    return refuse("unknown event \"" + std::string(verb) + "\" (key, move, press or release)");
  }
  return event;
}

}  // namespace

InputScript parse_input_script(const std::string& text) {
  InputScript script;
  std::vector<InputEvent>& events = script.events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::vector<std::string_view> words = script::words(line);
    // A word that starts with '#' starts a comment, but for the key '#' itself.
    for (std::size_t k = 0; k < words.size(); ++k) {
      const bool key_named_hash = k == 3 && words[2] == "key" && words[k] == "#";
      if (words[k].front() == '#' && !key_named_hash) {
        words.resize(k);
        break;
      }
    }
    if (words.empty()) {
      continue;
    }
    std::optional<InputEvent> event = event_of(words, &script.why);
    if (event && !events.empty() && event->at_ms < events.back().at_ms) {
      script.why = "at " + std::string(words[1]) + " is earlier than the line before it";
      event.reset();
    }
    if (!event) {
      script.error_line = number;
      events.clear();
      return script;
    }
    events.push_back(std::move(*event));
  }
  return script;
}

}  // namespace host::memory
