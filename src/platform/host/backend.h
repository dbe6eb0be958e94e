// The interface each host implements; host.cpp forwards the free functions of
// host.h to the one that runs.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/host/host.h"

namespace host {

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

  bool close_requested() const { return close_requested_; }
  void clear_close_request() { close_requested_ = false; }

 protected:
  // Every key code in arrival order; an extended key holds two entries.
  std::deque<int> keys_;
  bool close_requested_ = false;
};

// Makes `backend` the running host (and sets the display hooks it needs).
void install_backend(std::unique_ptr<Backend> backend);

}  // namespace host
