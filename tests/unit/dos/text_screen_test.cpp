#include "platform/dos/text_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos/terminal_keys.h"

namespace {

TEST(TextScreen, ClearWritesNothingWhenOutputIsNoTerminal) {
  ::testing::internal::CaptureStdout();
  dos::clrscr();
  dos::cprintf("graphic error %s\n", "Graphics hardware not detected");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "graphic error Graphics hardware not detected\n");
}

// With standard input on /dev/null, as when started from a desktop menu.
class NoTerminalInput : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = dup(STDIN_FILENO);
    const int null_fd = open("/dev/null", O_RDONLY);
    dup2(null_fd, STDIN_FILENO);
    close(null_fd);
  }
  void TearDown() override {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  int saved_ = -1;
};

TEST_F(NoTerminalInput, CountsAsAKeyAtOnce) {
  EXPECT_TRUE(dos::terminal_kbhit());
  EXPECT_EQ(dos::terminal_getch(), 13);
}

}  // namespace
