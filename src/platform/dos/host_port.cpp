#include "platform/dos/host_port.h"

#include <utility>

#include "platform/bgi/host_hooks.h"
#include "platform/dos/ending_signals.h"
#include "platform/dos/mouse_driver.h"

namespace host {

namespace {

constexpr std::uint64_t kQuietBeforeEndMs = 1000;

// The host of a program that started none: nothing happens, time passes by
// the program's own waits, and a wait for a key that can never come ends it.
class QuietHost : public Backend {
 public:
  void poll() override {
    clock_ms_ += 1;
    end_when_spent();
  }
  PointerState pointer() const override { return {}; }
  bool key_waiting() override {
    clock_ms_ += 1;
    end_when_spent();
    return false;
  }
  int read_key() override {
    clock_ms_ += 1;
    if (clock_ms_ < kQuietBeforeEndMs) {
      clock_ms_ = kQuietBeforeEndMs;
    }
    throw ScriptEnded();
  }
  void delay(unsigned milliseconds) override { clock_ms_ += milliseconds; }
  std::uint64_t now_ms() const override { return clock_ms_; }

 private:
  void end_when_spent() const {
    if (clock_ms_ >= kQuietBeforeEndMs) {
      throw ScriptEnded();
    }
  }
  std::uint64_t clock_ms_ = 0;
};

std::unique_ptr<Backend>& current_slot() {
  static std::unique_ptr<Backend> current;
  return current;
}

Backend& current() {
  auto& slot = current_slot();
  if (!slot) {
    install_backend(std::make_unique<QuietHost>());
  }
  return *slot;
}

}  // namespace

void install_backend(std::unique_ptr<Backend> backend) {
  current_slot() = std::move(backend);
  bgi::DisplayHooks hooks;
  hooks.open = [] { return current().open_display(); };
  hooks.close = [] { current().close_display(); };
  hooks.detail = [] { return current().display_detail(); };
  bgi::set_display_hooks(std::move(hooks));
  dos::restart_mouse_driver();
}

void move_pointer(PointerState& pointer, std::int16_t x, std::int16_t y) {
  pointer.x = x;
  pointer.y = y;
  ++pointer.moves;
}

void set_button(PointerState& pointer, bool left, bool down) {
  bool& level = left ? pointer.left : pointer.right;
  if (down && !level) {
    ++(left ? pointer.left_presses : pointer.right_presses);
  }
  level = down;
}

std::uint64_t now_ms() {
  return current().now_ms();
}
void poll() {
  current().poll();
  dos::end_if_signalled();
}
PointerState pointer() {
  return current().pointer();
}
bool pointing_device_present() {
  return current().pointing_device_present();
}
void place_pointer(std::int16_t x, std::int16_t y) {
  current().place_pointer(x, y);
}
void show_cursor(bool visible, std::int16_t x, std::int16_t y) {
  current().show_cursor(visible, x, y);
}
bool keys_from_terminal() {
  return current().keys_from_terminal();
}
bool key_waiting() {
  const bool waiting = current().key_waiting();
  dos::end_if_signalled();
  return waiting;
}
int read_key() {
  const int key = current().read_key();
  dos::end_if_signalled();
  return key;
}
void delay(unsigned milliseconds) {
  current().delay(milliseconds);
  dos::end_if_signalled();
}
void sound(unsigned frequency_hz) {
  current().sound(frequency_hz);
}
void nosound() {
  current().sound(0);
}
bool close_requested() {
  return current().close_requested();
}
void clear_close_request() {
  current().clear_close_request();
}
std::string command_interpreter_absence() {
  return current().command_interpreter_absence();
}

}  // namespace host
