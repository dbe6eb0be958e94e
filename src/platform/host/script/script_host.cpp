#include "platform/host/script/script_host.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/bgi/png.h"
#include "platform/bgi/screen_access.h"
#include "platform/dos/ending_signals.h"

namespace host::script {

namespace {
constexpr std::uint64_t kQuietBeforeEndMs = 1000;
// A loop that polls this many times in a row and does nothing else is waiting
// for input: until the next action it would only get the same answers again.
// A loop that draws or waits between its polls never gets this far.
constexpr std::uint32_t kQuietPollsBeforeSkip = 64;
}  // namespace

ScriptHost::ScriptHost(Script script, bool throw_at_end)
    : script_(std::move(script)), throw_at_end_(throw_at_end) {}

void ScriptHost::advance(std::uint64_t milliseconds) {
  clock_ms_ += milliseconds;
  while (actions_left() && script_.actions[next_].at_ms <= clock_ms_) {
    apply(script_.actions[next_++]);
    busy_ = true;
  }
}

std::uint64_t ScriptHost::next_due_ms() const {
  return actions_left() ? script_.actions[next_].at_ms : script_.end_ms + kQuietBeforeEndMs;
}

void ScriptHost::take_poll() {
  // Any drawing since the last poll counts: a loop that changes the screen
  // between polls must see every millisecond, or a shot could catch it at
  // another step.
  const bool screen_changed = bgi::take_changed();
  if (busy_ || screen_changed) {
    busy_ = false;
    quiet_polls_ = 0;
  } else if (quiet_polls_ < kQuietPollsBeforeSkip) {
    ++quiet_polls_;
  }
  if (quiet_polls_ == kQuietPollsBeforeSkip) {
    const std::uint64_t due = next_due_ms();
    if (due > clock_ms_ + 1) {
      clock_ms_ = due - 1;
    }
  }
  advance(1);
}

void ScriptHost::apply(const Action& action) {
  switch (action.kind) {
    case ActionKind::move:
      move_pointer(pointer_, action.x, action.y);
      break;
    case ActionKind::press:
    case ActionKind::release:
      set_button(pointer_, action.button == Button::left, action.kind == ActionKind::press);
      break;
    case ActionKind::keys:
      keys_.insert(keys_.end(), action.keys.begin(), action.keys.end());
      break;
    case ActionKind::close:
      close_requested_ = true;
      break;
    case ActionKind::signal:
      std::raise(action.signal);
      break;
    case ActionKind::shot: {
      std::string error;
      if (!bgi::write_png(action.file, &error)) {
        std::fprintf(stderr, "shot %s: %s\n", action.file.c_str(), error.c_str());
      }
      break;
    }
  }
}

void ScriptHost::end_when_spent() {
  if (!actions_left() && clock_ms_ >= script_.end_ms + kQuietBeforeEndMs) {
    end();
  }
}

void ScriptHost::end() {
  if (throw_at_end_) {
    throw ScriptEnded();
  }
  std::fflush(stdout);
  std::fputs("script ended\n", stderr);
  std::exit(3);
}

void ScriptHost::poll() {
  take_poll();
  end_when_spent();
}

bool ScriptHost::key_waiting() {
  take_poll();
  if (!keys_.empty()) {
    return true;
  }
  end_when_spent();
  return false;
}

int ScriptHost::read_key() {
  busy_ = true;
  advance(1);
  while (keys_.empty()) {
    if (dos::ending_signal() != 0) {
      return 13;  // the signal ends the program once this returns
    }
    if (actions_left()) {
      const std::uint64_t next_at = script_.actions[next_].at_ms;
      advance(next_at > clock_ms_ ? next_at - clock_ms_ : 0);
    } else {
      const std::uint64_t end_at = script_.end_ms + kQuietBeforeEndMs;
      if (clock_ms_ < end_at) {
        clock_ms_ = end_at;
      }
      end();
    }
  }
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void ScriptHost::delay(unsigned milliseconds) {
  busy_ = true;
  advance(milliseconds);
}

void ScriptHost::sound(unsigned) {
  busy_ = true;
}

int ScriptHost::open_display() {
  return script_.no_graphics ? bgi::grFileNotFound : bgi::grOk;
}

}  // namespace host::script
