// The host of a graphics program drawing in memory: a virtual clock that the
// program's own waits move on, the user's input from a script on that clock,
// a budget after which every wait for a key is answered, and the run
// recorded as an animated GIF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/host_port.h"
#include "platform/host/memory/gif_recording.h"
#include "platform/host/memory/input_script.h"

namespace host::memory {

// A key test or a mouse poll moves the clock on this much, so a loop that
// only polls still gets somewhere.
constexpr std::uint64_t kPollStepMs = 1;
constexpr int kEscape = 27;
// The exit status of a program ended for waiting past its budget.
constexpr int kEndedStatus = 3;

struct Run {
  std::vector<InputEvent> input;
  // Once the input is spent and the clock passes this, kbhit() answers 1 and
  // getch() Escape; a program still waiting a budget later is ended.
  std::uint64_t budget_ms = 10000;
  std::unique_ptr<GifRecording> gif;  // none without ZORBEL_GRAPHICS_GIF
};

class MemoryHost : public Backend {
 public:
  explicit MemoryHost(Run run);
  ~MemoryHost() override;

  void poll() override;
  PointerState pointer() const override { return pointer_; }

  bool key_waiting() override;
  int read_key() override;

  void delay(unsigned milliseconds) override;
  std::uint64_t now_ms() const override { return clock_ms_; }

  void close_display() override;

  // Writes the GIF now, if one is being recorded and not written yet. False,
  // with why, when it could not be.
  bool finish_recording(std::string* error);

 private:
  // The program waits: the picture on show goes into the recording.
  void waits();
  void advance_to(std::uint64_t ms);
  void apply(const InputEvent& event);
  bool input_left() const { return next_ < run_.input.size(); }
  bool budget_spent() const { return !input_left() && clock_ms_ >= run_.budget_ms; }
  // Ends the program when it still waits a budget after the input and the
  // budget were spent.
  void end_when_overdue();

  Run run_;
  std::size_t next_ = 0;
  std::uint64_t clock_ms_ = 0;
  std::uint64_t overdue_ms_ = 0;
  PointerState pointer_;
};

}  // namespace host::memory
