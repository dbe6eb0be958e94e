// The headless host: the user's actions come from a script, time is the
// program's own clock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dos/host_port.h"
#include "platform/host/script/script.h"

namespace host::script {

class ScriptHost : public Backend {
 public:
  // `throw_at_end`: when the script runs out, throw ScriptEnded instead of
  // ending the process with status 3.
  ScriptHost(Script script, bool throw_at_end);

  void poll() override;
  PointerState pointer() const override { return pointer_; }
  bool pointing_device_present() const override { return !script_.no_mouse; }
  // The driver moved or showed its cursor: more than a poll.
  void place_pointer(std::int16_t, std::int16_t) override { busy_ = true; }
  void show_cursor(bool, std::int16_t, std::int16_t) override { busy_ = true; }

  bool key_waiting() override;
  int read_key() override;

  void delay(unsigned milliseconds) override;
  void sound(unsigned frequency_hz) override;
  // A look at the clock is more than a poll: the next polls take 1 ms each again.
  std::uint64_t now_ms() const override {
    busy_ = true;
    return clock_ms_;
  }

  // grOk, or the driver-not-found error of `nographics`.
  int open_display() override;

 private:
  void advance(std::uint64_t milliseconds);
  // One poll: 1 ms, or, after a long run of polls with nothing else between
  // them, the time up to the next action or the end of the script at once.
  void take_poll();
  // The next time something is due: the next action, or the end of the run.
  std::uint64_t next_due_ms() const;
  void apply(const Action& action);
  bool actions_left() const { return next_ < script_.actions.size(); }
  // Called where the program waits for input: ends the run once the script is
  // spent and a second of the program's time has gone by since.
  void end_when_spent();
  [[noreturn]] void end();

  Script script_;
  bool throw_at_end_;
  std::size_t next_ = 0;
  std::uint64_t clock_ms_ = 0;
  PointerState pointer_;
  // Something other than a poll happened since the last one: an action, a
  // delay, a sound, a key read, a look at the clock, or a change on the screen.
  mutable bool busy_ = true;
  // Polls in a row with nothing else between them.
  std::uint32_t quiet_polls_ = 0;
};

}  // namespace host::script
