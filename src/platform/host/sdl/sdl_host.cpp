#include "platform/host/sdl/sdl_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/dos/arrow_cursor.h"
#include "platform/dos/ending_signals.h"
#include "platform/host/sdl/display_presence.h"
#include "platform/host/sdl/quiet_stderr.h"
#include "platform/host/sdl/renderer_choice.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/host/sdl/signal_wake.h"
#include "platform/host/sdl/xlib.h"

namespace host::sdl {

namespace {

// A poll that finds nothing new sleeps at most this long, waiting for an
// event: a single mouse call between other work (show the cursor, place it)
// costs no more.
constexpr int kShortWaitMs = 4;
// So it does while input came in the last kActiveSpanMs. Polls that come
// back to back (at most kBackToBackMs apart) with nothing new for kSettleMs,
// with no input for kActiveSpanMs, are the program waiting for input: from
// then on a poll sleeps until an event comes, or a changed screen is due.
constexpr std::uint64_t kActiveSpanMs = 500;
constexpr std::uint64_t kBackToBackMs = 5;
constexpr std::uint64_t kSettleMs = 40;
// A wait with nothing to wait for but input still ends this often, so that
// a request a signal handler left on another thread (the audio's, the GL
// driver's), which wakes no wait, is seen by the next poll.
constexpr int kLongestWaitMs = 1000;
// Polls a pressed button stays down for at least, whatever the release's timing.
constexpr int kPollsBeforeRelease = 6;

constexpr int kLeft = 0;
constexpr int kRight = 1;

int button_index(std::uint8_t sdl_button) {
  if (sdl_button == SDL_BUTTON_LEFT) {
    return kLeft;
  }
  if (sdl_button == SDL_BUTTON_RIGHT) {
    return kRight;
  }
  return -1;
}

}  // namespace

SdlHost::SdlHost(bool refuse_without_display)
    : refuse_without_display_(refuse_without_display),
      frame_(static_cast<std::size_t>(bgi::kScreenWidth * bgi::kScreenHeight)),
      shown_(static_cast<std::size_t>(bgi::kScreenWidth * bgi::kScreenHeight)),
      started_(std::chrono::steady_clock::now()) {
  // The program ends on SIGTERM, SIGINT and SIGHUP by its own handler; SDL's
  // would turn them into a close request that waits for an answer.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (const char* path = std::getenv("ZORBEL_FRAME_LOG"); path != nullptr && *path != '\0') {
    frame_log_ = std::fopen(path, "w");
  }
}

// closegraph has closed the window on every orderly end. This runs at exit,
// possibly from inside Xlib after the display connection broke (its handler
// calls exit), where tearing the window down waits forever on the dead
// connection; the window goes with the process anyway.
SdlHost::~SdlHost() {
  speaker_.set_frequency(0);
  if (frame_log_ != nullptr) {
    std::fclose(frame_log_);
  }
}

std::uint64_t SdlHost::now_ms() const {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - started_)
                                        .count());
}

int SdlHost::open_display() {
  if (window_ != nullptr) {
    return bgi::grOk;
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  bool started = false;
  {
    // The window systems SDL tries and finds absent say so on standard
    // error themselves (libwayland's "XDG_RUNTIME_DIR is invalid or not
    // set"); SDL's own answer below is the one that counts.
    const QuietStderr quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!started) {
    detail_ = SDL_GetError();
    if (!opened_before_ && refuse_without_display_) {
      refuse_without_display(detail_);
    }
    return bgi::grNotDetected;
  }
  if (const std::string absence = display_absence(); !absence.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!opened_before_ && refuse_without_display_) {
      refuse_without_display(absence);
    }
    detail_ = "no display: " + absence;
    return bgi::grNotDetected;
  }
  tolerate_events_sent_to_closed_windows();
  SDL_Rect desktop{0, 0, bgi::kScreenWidth, bgi::kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int scale = fitting_scale(desktop.w, desktop.h);
  window_ =
      SDL_CreateWindow("ZORBEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       bgi::kScreenWidth * scale, bgi::kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) {
    // Smaller, the window would cut off the menu bar.
    SDL_SetWindowMinimumSize(window_, bgi::kScreenWidth, bgi::kScreenHeight);
    renderer_ = create_renderer(window_);
  }
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 bgi::kScreenWidth, bgi::kScreenHeight);
  }
  if (texture_ == nullptr) {
    detail_ = SDL_GetError();
    close_display();
    return bgi::grNotDetected;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 &&
      mode.refresh_rate > 0) {
    refresh_ms_ = std::max(1, 1000 / mode.refresh_rate);
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  box_ = letterbox_for(width, height);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  pending_.clear();
  polls_held_[kLeft] = polls_held_[kRight] = 0;
  pointer_.left = pointer_.right = false;
  screen_dirty_ = cursor_dirty_ = must_present_ = true;
  present_if_due(true);
  opened_before_ = true;
  wake_on_signal_while_video_is_up();
  return bgi::grOk;
}

void SdlHost::close_display() {
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  const bool had_video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (had_video) {
    tolerate_events_sent_to_closed_windows();
  }
  if (window_ != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (had_video) {
    video_going_down();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  pending_.clear();
}

void SdlHost::set_pointer_from_window(int wx, int wy) {
  std::int16_t x = 0;
  std::int16_t y = 0;
  window_to_screen(box_, wx, wy, &x, &y);
  if (x != pointer_.x || y != pointer_.y) {
    pointer_.x = x;
    pointer_.y = y;
    ++pointer_.moves;
  }
}

bool SdlHost::must_wait(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONUP) {
    const int b = button_index(event.button.button);
    if (b >= 0 && polls_held_[b] < kPollsBeforeRelease) {
      return true;
    }
  }
  int wx = 0;
  int wy = 0;
  if (event.type == SDL_MOUSEMOTION) {
    wx = event.motion.x;
    wy = event.motion.y;
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    wx = event.button.x;
    wy = event.button.y;
  } else {
    return false;
  }
  std::int16_t x = 0;
  std::int16_t y = 0;
  window_to_screen(box_, wx, wy, &x, &y);
  return (x != pointer_.x || y != pointer_.y) && press_hold_.holds(now_ms());
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        box_ = letterbox_for(event.window.data1, event.window.data2);
        must_present_ = true;
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_RESTORED) {
        must_present_ = true;
      }
      break;
    case SDL_MOUSEMOTION:
      set_pointer_from_window(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      set_pointer_from_window(event.button.x, event.button.y);
      const int b = button_index(event.button.button);
      if (b < 0) {
        break;
      }
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      bool& level = b == kLeft ? pointer_.left : pointer_.right;
      if (down && !level) {
        ++(b == kLeft ? pointer_.left_presses : pointer_.right_presses);
        polls_held_[b] = 0;
        press_hold_.pressed(now_ms());
      }
      level = down;
      break;
    }
    case SDL_KEYDOWN: {
      const auto codes = codes_for_key(event.key.keysym.sym);
      keys_.insert(keys_.end(), codes.begin(), codes.end());
      break;
    }
    case SDL_TEXTINPUT: {
      const auto codes = codes_for_text(event.text.text);
      keys_.insert(keys_.end(), codes.begin(), codes.end());
      break;
    }
    default:
      break;
  }
}

bool SdlHost::take_events(bool counts_as_poll) {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    pending_.push_back(event);
  }
  bool fresh = false;
  while (!pending_.empty() && !must_wait(pending_.front())) {
    handle(pending_.front());
    pending_.pop_front();
    fresh = true;
  }
  if (counts_as_poll) {
    press_hold_.polled();
    if (pointer_.left) {
      ++polls_held_[kLeft];
    }
    if (pointer_.right) {
      ++polls_held_[kRight];
    }
  }
  return fresh || !pending_.empty();
}

bool SdlHost::sleep_until_event(int timeout_ms) {
  if (timeout_ms == kNoDeadline || timeout_ms > kLongestWaitMs) {
    timeout_ms = kLongestWaitMs;
  }
  return timeout_ms <= 0 || SDL_WaitEventTimeout(nullptr, timeout_ms) == 1;
}

void SdlHost::poll() {
  if (window_ == nullptr) {
    return;
  }
  const bool fresh = take_events(true);
  present_if_due(false);
  const std::uint64_t now = now_ms();
  if (fresh) {
    last_input_ms_ = now;
  }
  if (fresh || now - last_poll_end_ms_ > kBackToBackMs) {
    quiet_since_ms_ = now;
  }
  if (!fresh) {
    const int present_due = ms_until_present_due();
    int timeout = present_due;  // the program waits for input: no limit but that
    if (now - last_input_ms_ < kActiveSpanMs || now - quiet_since_ms_ < kSettleMs) {
      timeout = present_due == kNoDeadline ? kShortWaitMs : std::min(kShortWaitMs, present_due);
    }
    // Each look for events asks the display server several times, so none is
    // made after a wait that timed out with nothing arrived.
    if (sleep_until_event(timeout)) {
      take_events(false);
    }
    present_if_due(false);
  }
  last_poll_end_ms_ = now_ms();
}

bool SdlHost::key_waiting() {
  poll();
  return !keys_.empty();
}

int SdlHost::read_key() {
  while (keys_.empty()) {
    // A caught signal ends the program once this returns.
    if (window_ == nullptr || dos::ending_signal() != 0) {
      return 13;
    }
    poll();
  }
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void SdlHost::delay(unsigned milliseconds) {
  const std::uint64_t deadline = now_ms() + milliseconds;
  if (window_ == nullptr) {
    dos::wait_for_ending_signal(milliseconds);
    return;
  }
  // A caught signal cuts the wait short (a message box's three seconds too):
  // the program ends once this returns.
  for (;;) {
    take_events(false);
    present_if_due(false);
    const std::uint64_t now = now_ms();
    if (now >= deadline || dos::ending_signal() != 0) {
      break;
    }
    const int left = static_cast<int>(std::min<std::uint64_t>(deadline - now, kLongestWaitMs));
    const int present_due = ms_until_present_due();
    sleep_until_event(present_due == kNoDeadline ? left : std::min(left, present_due));
  }
}

void SdlHost::place_pointer(std::int16_t x, std::int16_t y) {
  if (window_ == nullptr) {
    return;
  }
  // Movements older than the program's placing no longer count.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEMOTION);
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [](const SDL_Event& e) { return e.type == SDL_MOUSEMOTION; }),
                 pending_.end());
  pointer_.x = x;
  pointer_.y = y;
  if (SDL_GetMouseFocus() == window_) {
    int wx = 0;
    int wy = 0;
    screen_to_window(box_, x, y, &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }
}

void SdlHost::show_cursor(bool visible, std::int16_t x, std::int16_t y) {
  if (visible != cursor_visible_ || (visible && (x != cursor_x_ || y != cursor_y_))) {
    cursor_dirty_ = true;
  }
  cursor_visible_ = visible;
  cursor_x_ = x;
  cursor_y_ = y;
}

int SdlHost::ms_until_present_due() const {
  if (!screen_dirty_ && !cursor_dirty_ && !must_present_) {
    return kNoDeadline;
  }
  const std::uint64_t since = now_ms() - last_present_ms_;
  return since >= static_cast<std::uint64_t>(refresh_ms_) ? 0
                                                          : refresh_ms_ - static_cast<int>(since);
}

void SdlHost::present_if_due(bool force) {
  if (window_ == nullptr) {
    return;
  }
  if (bgi::take_changed()) {
    screen_dirty_ = true;
  }
  if (!force && !screen_dirty_ && !cursor_dirty_ && !must_present_) {
    return;
  }
  if (!force && !must_present_ && ms_until_present_due() > 0) {
    return;
  }
  const std::uint8_t* pixels = bgi::visual_pixels();
  if (!force && !must_present_ && !cursor_dirty_ &&
      std::memcmp(pixels, shown_.data(), shown_.size()) == 0 &&
      std::memcmp(bgi::shown_palette().data(), shown_colours_.data(), sizeof shown_colours_) == 0) {
    screen_dirty_ = false;  // drawn over with the same pixels: nothing to show
    return;
  }
  present();
}

void SdlHost::present() {
  const std::uint8_t* pixels = bgi::visual_pixels();
  std::memcpy(shown_.data(), pixels, shown_.size());
  const auto& colours = bgi::shown_palette();
  shown_colours_ = colours;
  std::uint32_t argb[bgi::kColours];
  for (int i = 0; i < bgi::kColours; ++i) {
    const bgi::Rgb c = colours[static_cast<std::size_t>(i)];
    argb[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    frame_[i] = argb[pixels[i] & 0x0F];
  }
  if (cursor_visible_) {
    dos::draw_arrow(frame_.data(), cursor_x_, cursor_y_);
  }
  SDL_UpdateTexture(texture_, nullptr, frame_.data(),
                    bgi::kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
  int out_width = 0;
  int out_height = 0;
  SDL_GetRendererOutputSize(renderer_, &out_width, &out_height);
  const Letterbox out = letterbox_for(out_width, out_height);
  const SDL_Rect target{out.left, out.top, bgi::kScreenWidth * out.scale,
                        bgi::kScreenHeight * out.scale};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  last_present_ms_ = now_ms();
  if (frame_log_ != nullptr) {
    // Wall-clock time, so that a tool outside can set it beside its own.
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(frame_log_, "%lld\n",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count()));
    std::fflush(frame_log_);
  }
  screen_dirty_ = cursor_dirty_ = must_present_ = false;
}

}  // namespace host::sdl
