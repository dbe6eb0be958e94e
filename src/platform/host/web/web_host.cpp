#include "platform/host/web/web_host.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/dos/arrow_cursor.h"
#include "platform/dos/close_request.h"
#include "platform/dos/ending_signals.h"
#include "platform/host/web/dom_keys.h"

namespace host::web {

namespace {

constexpr std::size_t kScreenBytes =
    static_cast<std::size_t>(bgi::kScreenWidth) * static_cast<std::size_t>(bgi::kScreenHeight);

int button_index(PageButton button) {
  return button == PageButton::left ? 0 : 1;
}

// The palette as 32-bit words whose bytes in memory are R, G, B, A.
std::uint32_t rgba_word(const bgi::Rgb& c) {
  const std::uint8_t bytes[4] = {c.r, c.g, c.b, 0xFF};
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

WebHost::WebHost(std::unique_ptr<Page> page)
    : page_(std::move(page)),
      started_ms_(page_->now_ms()),
      shown_(kScreenBytes),
      frame_(kScreenBytes) {}

std::uint64_t WebHost::now_ms() const {
  const double since = page_->now_ms() - started_ms_;
  return since > 0 ? static_cast<std::uint64_t>(since) : 0;
}

int WebHost::open_display() {
  pending_.clear();
  polls_held_[0] = polls_held_[1] = 0;
  pointer_.left = pointer_.right = false;
  must_show_ = true;
  return bgi::grOk;
}

void WebHost::set_pointer(int x, int y) {
  const auto sx = static_cast<std::int16_t>(std::clamp(x, -32768, 32767));
  const auto sy = static_cast<std::int16_t>(std::clamp(y, -32768, 32767));
  if (sx != pointer_.x || sy != pointer_.y) {
    pointer_.x = sx;
    pointer_.y = sy;
    ++pointer_.moves;
  }
}

bool WebHost::must_wait(const PageEvent& event) {
  if (event.kind == PageEventKind::release) {
    const bool down = event.button == PageButton::left ? pointer_.left : pointer_.right;
    // A release of a button never seen down has no press to wait for.
    if (down && polls_held_[button_index(event.button)] < kPollsBeforeRelease) {
      return true;
    }
  }
  const bool moves =
      event.kind != PageEventKind::key && (event.x != pointer_.x || event.y != pointer_.y);
  return moves && press_hold_.holds(now_ms());
}

void WebHost::handle(const PageEvent& event) {
  switch (event.kind) {
    case PageEventKind::move:
      set_pointer(event.x, event.y);
      break;
    case PageEventKind::press:
    case PageEventKind::release: {
      set_pointer(event.x, event.y);
      const int b = button_index(event.button);
      const bool down = event.kind == PageEventKind::press;
      bool& level = b == 0 ? pointer_.left : pointer_.right;
      if (down && !level) {
        ++(b == 0 ? pointer_.left_presses : pointer_.right_presses);
        polls_held_[b] = 0;
        press_hold_.pressed(now_ms());
      }
      level = down;
      break;
    }
    case PageEventKind::key: {
      const std::vector<int> codes = codes_for_dom_key(event.key);
      keys_.insert(keys_.end(), codes.begin(), codes.end());
      break;
    }
  }
}

bool WebHost::take_events(bool counts_as_poll) {
  PageEvent event;
  bool arrived = false;
  while (page_->take_event(&event)) {
    pending_.push_back(std::move(event));
    arrived = true;
  }
  if (arrived) {
    last_input_ms_ = now_ms();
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
      ++polls_held_[0];
    }
    if (pointer_.right) {
      ++polls_held_[1];
    }
  }
  return fresh || !pending_.empty();
}

void WebHost::present_if_changed() {
  const bool changed = bgi::take_changed();
  const std::uint8_t* pixels = bgi::screen_pixels();
  if (!must_show_ && (!changed || std::memcmp(pixels, shown_.data(), kScreenBytes) == 0)) {
    return;
  }
  std::memcpy(shown_.data(), pixels, kScreenBytes);
  const auto& colours = bgi::palette();
  std::uint32_t words[bgi::kColours];
  for (int i = 0; i < bgi::kColours; ++i) {
    words[i] = rgba_word(colours[static_cast<std::size_t>(i)]);
  }
  for (std::size_t i = 0; i < kScreenBytes; ++i) {
    frame_[i] = words[pixels[i] & 0x0F];
  }
  if (cursor_visible_) {
    dos::draw_arrow(frame_.data(), cursor_x_, cursor_y_);
  }
  page_->show_frame(reinterpret_cast<const std::uint8_t*>(frame_.data()));
  must_show_ = false;
}

void WebHost::hand_over(int timeout_ms) {
  present_if_changed();
  const bool ask = dos::work_at_stake();
  if (ask != leave_question_) {
    leave_question_ = ask;
    page_->set_leave_question(ask);
  }
  page_->wait_for_event(timeout_ms);
  note_if_left();
}

void WebHost::note_if_left() {
  // A page being left is the page's hangup: the program ends as SIGHUP ends
  // it in a terminal, its unsaved work written first.
  if (dos::ending_signal() == 0 && page_->being_left()) {
    dos::note_ending_signal(SIGHUP);
  }
}

void WebHost::poll() {
  const bool fresh = take_events(true);
  const std::uint64_t now = now_ms();
  if (fresh || now - last_poll_end_ms_ > kBackToBackMs) {
    quiet_since_ms_ = now;
  }
  if (!fresh) {
    // Soon after input the program is at work with the user: its polls wait
    // briefly, as do a few of a wait's first ones.
    const bool active = now - last_input_ms_ < kActiveSpanMs || now - quiet_since_ms_ < kSettleMs;
    hand_over(active ? kShortWaitMs : Page::kNoTimeout);
    take_events(false);
  }
  last_poll_end_ms_ = now_ms();
}

bool WebHost::key_waiting() {
  poll();
  return !keys_.empty();
}

int WebHost::read_key() {
  while (keys_.empty()) {
    // The program ends once this returns.
    if (dos::ending_signal() != 0) {
      return 13;
    }
    poll();
  }
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void WebHost::delay(unsigned milliseconds) {
  const std::uint64_t deadline = now_ms() + milliseconds;
  for (;;) {
    take_events(false);
    const std::uint64_t now = now_ms();
    // The page being left cuts the wait short (a message box's three
    // seconds too): the program ends once this returns.
    if (now >= deadline || dos::ending_signal() != 0) {
      break;
    }
    hand_over(static_cast<int>(std::min<std::uint64_t>(deadline - now, 1u << 30)));
  }
}

void WebHost::sound(unsigned frequency_hz) {
  page_->set_tone(frequency_hz);
}

void WebHost::show_cursor(bool visible, std::int16_t x, std::int16_t y) {
  if (visible != cursor_visible_ || (visible && (x != cursor_x_ || y != cursor_y_))) {
    must_show_ = true;
  }
  cursor_visible_ = visible;
  cursor_x_ = x;
  cursor_y_ = y;
}

}  // namespace host::web
