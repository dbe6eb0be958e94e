// The web host: the screen on a page's canvas, the page's mouse and keys, the
// speaker through Web Audio. The program's waits hand control back to the
// browser, so the page stays responsive and an idle editor costs no CPU.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/host_port.h"
#include "platform/dos/press_hold.h"
#include "platform/host/web/page.h"

namespace host::web {

class WebHost : public Backend {
 public:
  explicit WebHost(std::unique_ptr<Page> page);

  void poll() override;
  PointerState pointer() const override { return pointer_; }
  void show_cursor(bool visible, std::int16_t x, std::int16_t y) override;

  bool key_waiting() override;
  int read_key() override;

  int open_display() override;

  void delay(unsigned milliseconds) override;
  void sound(unsigned frequency_hz) override;
  std::uint64_t now_ms() const override;

  // A web page runs no command interpreter.
  std::string command_interpreter_absence() const override { return "not available in a web page"; }

  // A poll that finds nothing new leaves the browser running for at most
  // kShortWaitMs while input came in the last kActiveSpanMs, and for a
  // single mouse call between other work. Polls that come back to back (at
  // most kBackToBackMs apart) with nothing new for kSettleMs, with no input
  // for kActiveSpanMs, are the program waiting for input: from then on a poll
  // hands over until the page has an event, with no timer running.
  static constexpr int kShortWaitMs = 4;
  static constexpr std::uint64_t kActiveSpanMs = 500;
  static constexpr std::uint64_t kBackToBackMs = 5;
  static constexpr std::uint64_t kSettleMs = 40;
  // Polls a pressed button stays down for at least, whatever the release's timing.
  static constexpr int kPollsBeforeRelease = 6;

 private:
  // Moves the page's events into `pending_` and handles them in order, as
  // long as none must wait (must_wait). True when something new came in.
  bool take_events(bool counts_as_poll);
  void handle(const PageEvent& event);
  // Whether an event must stay queued: a release until its press has been
  // seen by a few polls, anything that moves the pointer while a press holds
  // (PressHold).
  bool must_wait(const PageEvent& event);
  void set_pointer(int x, int y);

  // Shows the screen and the arrow when either changed, updates the page's
  // leave question, then lets the browser run for up to timeout_ms
  // (Page::kNoTimeout: until an event).
  void hand_over(int timeout_ms);
  // Notes the page's leaving as the ending signal it stands for.
  void note_if_left();
  void present_if_changed();

  std::unique_ptr<Page> page_;
  double started_ms_;
  // When input last came, since when the polls have come back to back with
  // nothing new, and when the last one ended.
  std::uint64_t last_input_ms_ = 0;
  std::uint64_t quiet_since_ms_ = 0;
  std::uint64_t last_poll_end_ms_ = 0;

  PointerState pointer_;
  std::deque<PageEvent> pending_;
  int polls_held_[2] = {0, 0};  // polls that have seen each button down
  dos::PressHold press_hold_;   // what came after a press waits a moment

  std::vector<std::uint8_t> shown_;  // the screen's colour numbers last shown
  std::vector<std::uint32_t> frame_;
  bool must_show_ = true;
  bool cursor_visible_ = false;
  std::int16_t cursor_x_ = 0;
  std::int16_t cursor_y_ = 0;
  bool leave_question_ = false;
};

}  // namespace host::web
