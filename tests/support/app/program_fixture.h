// Runs program routines in-process on the script host, from the state the
// program has right before its command loop: globals at their start values,
// every record free, graphics started, backing stores allocated, the grid
// drawn and saved into ptr and ptr1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace test_support {

using Screen = std::vector<std::uint8_t>;  // 640 * 480 colour numbers, row-major

// Puts the program into its pre-loop state on the script host running
// `script`. A routine that waits for input after the script's last action
// throws host::ScriptEnded.
void start_program(const std::string& script = "");

// Releases the backing stores (start_program allocates them again).
void stop_program();

Screen current_screen();
unsigned pixel(int x, int y);
// Pixels of `colour` inside the rectangle (both corners included).
int count_colour(int left, int top, int right, int bottom, unsigned colour);
// The number of pixels that differ between the two screens.
int differing_pixels(const Screen& a, const Screen& b);

class ProgramFixture : public ::testing::Test {
 protected:
  void TearDown() override { stop_program(); }

  void start(const std::string& script = "") { start_program(script); }

  // Runs a routine until it returns or the script ends; true when it returned.
  template <typename Routine>
  bool run(Routine routine) {
    try {
      routine();
      return true;
    } catch (const host::ScriptEnded&) {
      return false;
    }
  }

  static unsigned at(int x, int y) { return pixel(x, y); }
  static Screen screen() { return current_screen(); }
};

}  // namespace test_support
