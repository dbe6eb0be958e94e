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

  bool key_waiting() override;
  int read_key() override;

  void delay(unsigned milliseconds) override;
  std::uint64_t now_ms() const override { return clock_ms_; }

  // grOk, or the driver-not-found error of `nographics`.
  int open_display() override;

 private:
  void advance(std::uint64_t milliseconds);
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
};

}  // namespace host::script
