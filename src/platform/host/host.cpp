#include "platform/host/host.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/bgi/bgi.h"
#include "platform/dos/mouse_driver.h"
#include "platform/host/backend.h"
#include "platform/host/script/script.h"
#include "platform/host/script/script_host.h"
#include "platform/host/sdl/sdl_host.h"

namespace host {

namespace {

std::unique_ptr<Backend>& current_slot() {
  static std::unique_ptr<Backend> current;
  return current;
}

Backend& current() {
  auto& slot = current_slot();
  if (!slot) {
    install_backend(std::make_unique<script::ScriptHost>(script::Script{}, true));
  }
  return *slot;
}

[[noreturn]] void bad_script(const std::string& message) {
  std::fprintf(stderr, "ZORBEL_SCRIPT %s\n", message.c_str());
  std::exit(2);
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

void start_from_environment() {
  const char* path = std::getenv("ZORBEL_SCRIPT");
  if (path == nullptr || *path == '\0') {
    install_backend(std::make_unique<sdl::SdlHost>());
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    bad_script(std::string(path) + ": cannot be read");
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    install_backend(std::make_unique<script::ScriptHost>(script::parse_script(text.str()), false));
  } catch (const script::ScriptSyntaxError& error) {
    bad_script(std::string(path) + " " + error.what());
  }
}

void start_script_for_tests(const std::string& script_text) {
  install_backend(std::make_unique<script::ScriptHost>(script::parse_script(script_text), true));
}

std::uint64_t now_ms() {
  return current().now_ms();
}
void poll() {
  current().poll();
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
  return current().key_waiting();
}
int read_key() {
  return current().read_key();
}
void delay(unsigned milliseconds) {
  current().delay(milliseconds);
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

}  // namespace host
