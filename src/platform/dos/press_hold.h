// A press holds back the pointer's movements behind it for a moment, as a
// real mouse's reports come apart: a program that polls the button and then
// reads the position finds the pointer where the press was, even when the user
// starts moving the instant the button goes down (the handle routines grab
// what is under the pointer that way, testing many handles one by one).
#pragma once

#include <cstdint>

namespace dos {

class PressHold {
 public:
  // Enough polls for the program to test a whole drawing's handles; a program
  // that polls more slowly waits at most kLongestMs for what came after.
  static constexpr std::uint32_t kPolls = 1024;
  static constexpr std::uint64_t kLongestMs = 40;

  // A press was just handled.
  void pressed(std::uint64_t now_ms) {
    holding_ = true;
    polls_ = 0;
    since_ms_ = now_ms;
  }
  // The program polled.
  void polled() {
    if (holding_) {
      ++polls_;
    }
  }
  // Whether the events after the press must still wait.
  bool holds(std::uint64_t now_ms) {
    if (holding_ && (polls_ >= kPolls || now_ms - since_ms_ >= kLongestMs)) {
      holding_ = false;
    }
    return holding_;
  }

 private:
  bool holding_ = false;
  std::uint32_t polls_ = 0;
  std::uint64_t since_ms_ = 0;
};

}  // namespace dos
