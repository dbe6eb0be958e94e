#include "platform/host/memory/memory_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/bgi/bgi.h"

namespace host::memory {

MemoryHost::MemoryHost(Run run) : run_(std::move(run)) {
  const std::uint64_t last_event_ms = run_.input.empty() ? 0 : run_.input.back().at_ms;
  overdue_ms_ = std::max(run_.budget_ms, last_event_ms) + run_.budget_ms;
  pointer_.x = bgi::kScreenWidth / 2;
  pointer_.y = bgi::kScreenHeight / 2;
  advance_to(0);
}

MemoryHost::~MemoryHost() {
  std::string ignored;
  finish_recording(&ignored);
}

void MemoryHost::waits() {
  // Compared whole each time: a page flip or a palette change shows a new
  // picture without drawing a pixel.
  if (run_.gif) {
    run_.gif->offer(bgi::shown_picture(), clock_ms_);
  }
}

void MemoryHost::advance_to(std::uint64_t ms) {
  while (input_left() && run_.input[next_].at_ms <= ms) {
    clock_ms_ = std::max(clock_ms_, run_.input[next_].at_ms);
    apply(run_.input[next_++]);
  }
  clock_ms_ = std::max(clock_ms_, ms);
}

void MemoryHost::apply(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::key:
      keys_.insert(keys_.end(), event.keys.begin(), event.keys.end());
      break;
    case InputKind::move:
      move_pointer(pointer_, event.x, event.y);
      break;
    case InputKind::press:
    case InputKind::release:
      set_button(pointer_, event.left, event.kind == InputKind::press);
      break;
  }
}

void MemoryHost::end_when_overdue() {
  if (!budget_spent() || clock_ms_ < overdue_ms_) {
    return;
  }
  std::fflush(stdout);
  std::fprintf(stderr,
               "zorbel-graphics: the program still waited at %.3f s of its virtual time, "
               "ZORBEL_GRAPHICS_SECONDS after its input and budget were spent; ended with "
               "status %d\n",
               static_cast<double>(clock_ms_) / 1000.0, kEndedStatus);
  // The library's exit handler writes the pictures asked for.
  std::exit(kEndedStatus);
}

void MemoryHost::poll() {
  waits();
  advance_to(clock_ms_ + kPollStepMs);
  end_when_overdue();
}

bool MemoryHost::key_waiting() {
  waits();
  advance_to(clock_ms_ + kPollStepMs);
  end_when_overdue();
  return !keys_.empty() || budget_spent();
}

int MemoryHost::read_key() {
  waits();
  if (keys_.empty()) {
    // Nothing to do until the next event or the budget: the clock goes there.
    while (keys_.empty() && input_left()) {
      advance_to(run_.input[next_].at_ms);
    }
    if (keys_.empty()) {
      advance_to(std::max(clock_ms_ + kPollStepMs, run_.budget_ms));
      end_when_overdue();
      return kEscape;
    }
  }
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void MemoryHost::delay(unsigned milliseconds) {
  waits();
  advance_to(clock_ms_ + milliseconds);
  end_when_overdue();
}

void MemoryHost::close_display() {
  std::string error;
  if (!finish_recording(&error)) {
    std::fprintf(stderr, "ZORBEL_GRAPHICS_GIF: %s\n", error.c_str());
  }
}

bool MemoryHost::finish_recording(std::string* error) {
  if (!run_.gif) {
    return true;
  }
  const bool written = run_.gif->finish(bgi::shown_picture(), clock_ms_, error);
  run_.gif.reset();
  return written;
}

}  // namespace host::memory
