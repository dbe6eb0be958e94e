// What the DOS services ask of the host behind them: input polls, the pointer,
// keys, time, sound and the close request. Each host (the SDL window, the
// script) implements Backend; the DOS layer calls the free functions.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace host {

// Thrown, instead of ending the process, when a script started for tests runs
// out of actions while the program waits for input.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("script ended") {}
};

// The host's clock in milliseconds (virtual under the script host).
std::uint64_t now_ms();

// ---------------------------------------------------------------------------
// What the DOS services ask of the host. Until a host is started, an empty
// script started for tests serves these calls.

// The physical mouse as the host last saw it.
struct PointerState {
  std::int16_t x = 0;  // screen pixel under the pointer; may lie off the screen
  std::int16_t y = 0;
  std::uint32_t moves = 0;  // changes whenever the pointer moves
  bool left = false;
  bool right = false;
  std::uint32_t left_presses = 0;  // count every press since the host started
  std::uint32_t right_presses = 0;
};

// A scripted pointer's changes, as a host that plays them applies them: a
// move, and a button going down (counted as a press when it was up) or up.
void move_pointer(PointerState& pointer, std::int16_t x, std::int16_t y);
void set_button(PointerState& pointer, bool left, bool down);

// One input poll; every mouse driver call makes one. Takes in what the user did
// since the last poll. The script host's clock advances 1 ms; the window host
// presents a changed screen and, when nothing new came, sleeps a few ms.
void poll();
PointerState pointer();
// False only where the host has no pointing device (the script's `nomouse`).
bool pointing_device_present();
// The driver put its cursor here (reset, set position, range): the pointer
// follows, so later movements start from there.
void place_pointer(std::int16_t x, std::int16_t y);
// The driver's cursor as the window should draw it over the screen.
void show_cursor(bool visible, std::int16_t x, std::int16_t y);

// Keys: printable characters as themselves, Enter 13, Backspace 8, Esc 27,
// Tab 9, an extended key as two codes, 0 then its scan code.
// True when keys come from the terminal rather than the host (the window host
// while graphics are off; never the script host).
bool keys_from_terminal();
// A key test: polls once (1 ms of script time) and tells whether a key waits.
bool key_waiting();
// Reads one key, waiting for it (under the script host the clock runs on to
// the next action while the queue is empty).
int read_key();

void delay(unsigned milliseconds);
void sound(unsigned frequency_hz);  // 0 is silence
void nosound();

// The desktop's request to close the program (window close button, `close`).
bool close_requested();
void clear_close_request();

// Empty where the host can run the user's command interpreter; otherwise why it
// cannot ("not available in a web page"), which the Dos shell says before it
// returns.
std::string command_interpreter_absence();

class Backend {
 public:
  virtual ~Backend() = default;

  virtual void poll() = 0;
  virtual PointerState pointer() const = 0;
  virtual bool pointing_device_present() const { return true; }
  virtual void place_pointer(std::int16_t x, std::int16_t y) {}
  virtual void show_cursor(bool visible, std::int16_t x, std::int16_t y) {}

  virtual bool keys_from_terminal() const { return false; }
  virtual bool key_waiting() = 0;
  virtual int read_key() = 0;

  // Behind initgraph and closegraph: grOk or the error initgraph reports, and
  // a reason for that error.
  virtual int open_display() { return 0; }
  virtual void close_display() {}
  virtual std::string display_detail() const { return {}; }

  virtual void delay(unsigned milliseconds) = 0;
  virtual void sound(unsigned frequency_hz) {}
  virtual std::uint64_t now_ms() const = 0;

  virtual std::string command_interpreter_absence() const { return {}; }

  bool close_requested() const { return close_requested_; }
  void clear_close_request() { close_requested_ = false; }

 protected:
  // Every key code in arrival order; an extended key holds two entries.
  std::deque<int> keys_;
  bool close_requested_ = false;
};

// Makes `backend` the running host (and sets the display hooks it needs).
// Until one is installed, a quiet host serves: no pointer movement, no keys,
// a virtual clock, and ScriptEnded once a second of it has passed with the
// program waiting (as an empty script started for tests).
void install_backend(std::unique_ptr<Backend> backend);

}  // namespace host
