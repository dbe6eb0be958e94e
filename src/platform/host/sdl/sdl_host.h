// The window host: one SDL window showing the screen, the real mouse and
// keyboard, the speaker as a square tone.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/bgi/screen_access.h"
#include "platform/dos/host_port.h"
#include "platform/dos/press_hold.h"
#include "platform/host/sdl/square_wave.h"
#include "platform/host/sdl/window_geometry.h"

namespace host::sdl {

class SdlHost : public Backend {
 public:
  // `refuse_without_display`: where no display can be had, the first
  // initgraph ends the process (the editor); otherwise it reports
  // grNotDetected with why (a program that can draw elsewhere).
  explicit SdlHost(bool refuse_without_display = true);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void poll() override;
  PointerState pointer() const override { return pointer_; }
  void place_pointer(std::int16_t x, std::int16_t y) override;
  void show_cursor(bool visible, std::int16_t x, std::int16_t y) override;

  bool keys_from_terminal() const override { return window_ == nullptr; }
  bool key_waiting() override;
  int read_key() override;

  int open_display() override;
  void close_display() override;
  std::string display_detail() const override { return detail_; }

  void delay(unsigned milliseconds) override;
  void sound(unsigned frequency_hz) override { speaker_.set_frequency(frequency_hz); }
  std::uint64_t now_ms() const override;

 private:
  // Moves SDL's events into `pending_` and handles them in order, as long as
  // none must wait (must_wait): a quick click is never lost between two
  // samples, nor a press's place. True when something new came in.
  bool take_events(bool counts_as_poll);
  void handle(const SDL_Event& event);
  void set_pointer_from_window(int wx, int wy);
  // Whether an event must stay queued: a release until its press has been
  // seen by a few polls, anything that moves the pointer while a press holds
  // (PressHold).
  bool must_wait(const SDL_Event& event);

  // Shows the screen (with the cursor) when it changed and a display refresh
  // has passed since the last time; `force` shows it at once.
  void present_if_due(bool force);
  void present();
  // Milliseconds until a changed screen is due to be shown (0: now), or
  // kNoDeadline when nothing waits to be shown.
  int ms_until_present_due() const;
  // Waits up to timeout_ms (kNoDeadline: no limit but kLongestWaitMs) for an
  // event; false when none came.
  bool sleep_until_event(int timeout_ms);
  static constexpr int kNoDeadline = -1;

  SDL_Window* window_ = nullptr;
  // Once a window was open, a display that is gone later is an error for the
  // program to report, not a refusal to start.
  bool opened_before_ = false;
  bool refuse_without_display_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::string detail_;

  Letterbox box_;  // in window coordinates (the mouse's)
  std::vector<std::uint32_t> frame_;
  std::vector<std::uint8_t> shown_;                      // the screen as last presented
  std::array<bgi::Rgb, bgi::kColours> shown_colours_{};  // and its colours
  bool screen_dirty_ = true;
  bool cursor_dirty_ = true;
  bool must_present_ = true;
  std::uint64_t last_present_ms_ = 0;
  int refresh_ms_ = 16;

  bool cursor_visible_ = false;
  std::int16_t cursor_x_ = 0;
  std::int16_t cursor_y_ = 0;

  PointerState pointer_;
  std::deque<SDL_Event> pending_;
  int polls_held_[2] = {0, 0};  // polls that have seen each button down
  dos::PressHold press_hold_;   // what came after a press waits a moment
  // When input last came, since when the polls have come back to back with
  // nothing new, and when the last one ended.
  std::uint64_t last_input_ms_ = 0;
  std::uint64_t quiet_since_ms_ = 0;
  std::uint64_t last_poll_end_ms_ = 0;

  SquareWave speaker_;
  // ZORBEL_FRAME_LOG=FILE: one line per presented frame, its wall-clock time
  // in microseconds (for the input-to-screen latency measurement).
  std::FILE* frame_log_ = nullptr;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace host::sdl
