// The script host's idle time through the real program: a wait as long as the
// parser accepts costs no real time while the program waits for a click.
#include <gtest/gtest.h>

#include <chrono>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::run_zorbel;

TEST(ScriptWaits, TheLongestWaitRunsInWellUnderItsRealTime) {
  test_support::RunOptions options;
  // Before the clock could skip idle polls this took 29 s (108 s with sanitizers).
  options.timeout = std::chrono::milliseconds(10000);
  const auto run = run_zorbel(ZORBEL_BINARY,
                              "wait 1000000000\n" + kStart + "shot menu.png\nwait 1000000000\n" +
                                  kOneLine + "wait 1000000000\nshot drawn.png\n" + kQuit +
                                  "wait 100\nclick 125 115\nwait 100\n",
                              options);
  EXPECT_FALSE(run.timed_out);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(test_support::read_shot(run, "drawn.png").at(150, 150), 15);
}

}  // namespace
