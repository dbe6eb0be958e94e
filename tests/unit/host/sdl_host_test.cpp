// The window host on SDL's dummy video driver (no display needed): events
// pushed into SDL's queue stand in for the user.
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "platform/dos/close_request.h"
#include "platform/dos/host_port.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"
#include "platform/host/host.h"
#include "platform/host/sdl/square_wave.h"
#include "support/platform/test_support.h"

namespace {

using EnvironmentVariable = test_support::ScopedVariable;

// Function 3 answers with cx, the pointer's x position; other functions answer with ax.
std::uint16_t mouse(std::uint16_t function, std::uint16_t bx = 0) {
  dos::MouseRegisters regs;
  regs.ax = function;
  regs.bx = bx;
  dos::int33(regs);
  return function == 3 ? regs.cx : regs.ax;
}

// SDL copies the event into its queue, so the local may go out of scope. Nothing reaches the
// program until a later call polls the host.
void push_button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void push_motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

// Suits keys that carry their own codes, such as F3 or Return. Letters come to the host as text
// events, which this does not send.
void push_key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

class SdlDummyHost : public ::testing::Test {
 protected:
  void SetUp() override {
    bgi::reset_for_tests();
    host::install_backend(std::make_unique<host::sdl::SdlHost>());
    int driver = bgi::DETECT;
    int mode = 0;
    bgi::initgraph(&driver, &mode, "");
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
  }
  void TearDown() override {
    bgi::closegraph();
    host::start_script_for_tests("");
  }
  // Members are built before SetUp and destroyed after TearDown, so the dummy drivers are in force
  // from the creation of the SdlHost until the fixture is finished with it.
  EnvironmentVariable driver_{"SDL_VIDEODRIVER", "dummy"};
  EnvironmentVariable audio_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlDummyHost, KeysComeFromTheWindowWhileGraphicsAreOn) {
  EXPECT_FALSE(host::keys_from_terminal());
  push_key(SDLK_F3);
  push_key(SDLK_RETURN);
  // F3 arrives as two codes, 0 and then 61, so two keys take three reads. The kbhit after them
  // shows that nothing is left over.
  EXPECT_EQ(dos::getch(), 0);
  EXPECT_EQ(dos::getch(), 61);
  EXPECT_EQ(dos::getch(), 13);
  EXPECT_EQ(dos::kbhit(), 0);
  bgi::closegraph();
  EXPECT_TRUE(host::keys_from_terminal());
}

TEST_F(SdlDummyHost, CursorIsNeverDrawnIntoTheScreen) {
  mouse(0);
  mouse(1);
  for (int i = 0; i < 10; ++i) {
    mouse(3);  // polls present the window with the arrow at (320, 240)
  }
  // One byte per pixel, row by row. The screen was just reset, so any value but 0 in this block at
  // the arrow's place would be the cursor.
  const std::uint8_t* pixels = bgi::screen_pixels();
  for (int y = 240; y < 260; ++y) {
    for (int x = 320; x < 332; ++x) {
      ASSERT_EQ(pixels[y * bgi::kScreenWidth + x], 0) << x << "," << y;
    }
  }
}

TEST_F(SdlDummyHost, AQuickClickIsStillSeenByPolling) {
  mouse(0);
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
  push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50);
  EXPECT_EQ(mouse(5, 1), 0) << "a poll for the right button takes the left press in";
  EXPECT_EQ(mouse(5, 0), 1) << "the next poll still sees it down";
  EXPECT_EQ(mouse(3), 100);
  int polls = 0;
  // The release is already queued but held back for some polls, so that a program which only polls
  // can notice the click. The limit of 100 keeps the test from hanging if it never comes.
  while (mouse(5, 0) == 1 && polls < 100) {
    ++polls;
  }
  EXPECT_LT(polls, 100) << "the release comes after a few polls";
}

// A quick user presses the moment the pointer is on a handle and drags at
// once: the program, testing its handles one by one after seeing the button
// down, must find the pointer where the press was.
TEST_F(SdlDummyHost, APressIsSeenWhereItWasWhileTheProgramLooksAtItsHandles) {
  mouse(0);
  push_motion(380, 300);
  push_motion(419, 239);
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 419, 239);
  for (int x = 425; x <= 469; x += 4) {
    push_motion(x, 239);
  }
  ASSERT_EQ(mouse(5, 0), 1);
  for (int k = 0; k < 64; ++k) {
    ASSERT_EQ(mouse(3), 419) << "position read " << k << " after the press";
  }
  int polls = 0;
  while (mouse(3) != 469 && polls < 100000) {
    ++polls;
  }
  EXPECT_LT(polls, 100000) << "the drag's movements follow";
}

TEST_F(SdlDummyHost, WindowCloseButtonRequestsClose) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The quit event sits in SDL's queue until a poll takes it in.
  mouse(3);
  EXPECT_TRUE(dos::close_requested());
}

// Where no window can be opened, the first graphics start refuses to run
// instead of going on in a window no one sees: SDL's reason, status 1.
[[noreturn]] static void start_graphics_once() {
  bgi::reset_for_tests();
  host::install_backend(std::make_unique<host::sdl::SdlHost>());
  int gdriver = bgi::DETECT;
  int gmode = 0;
  bgi::initgraph(&gdriver, &gmode, "");
  std::exit(0);
}

TEST(SdlHostWithoutDisplayDeathTest, AFailedWindowSystemIsRefusedWithItsReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EnvironmentVariable driver("SDL_VIDEODRIVER", "x11");
  EnvironmentVariable display("DISPLAY", nullptr);
  EXPECT_EXIT(start_graphics_once(), testing::ExitedWithCode(1), "^ZORBEL: no display \\(.+\\)\n$");
}

TEST(SdlHostWithoutDisplayDeathTest, NoOffScreenFallbackUnlessAskedFor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EnvironmentVariable driver("SDL_VIDEODRIVER", nullptr);
  EnvironmentVariable display("DISPLAY", nullptr);
  EnvironmentVariable wayland("WAYLAND_DISPLAY", nullptr);
  EnvironmentVariable runtime("XDG_RUNTIME_DIR", nullptr);
  EXPECT_EXIT(start_graphics_once(), testing::ExitedWithCode(1),
              "ZORBEL: no display \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)\n$");
}

// ALSA reports a device it cannot open in several lines on standard error;
// a device name that names nothing gives the same on any machine.
TEST(SdlSpeakerWithoutSoundCard, BeepsInSilenceAndSaysNothing) {
  EnvironmentVariable driver("SDL_AUDIODRIVER", "alsa");
  EnvironmentVariable device("AUDIODEV", "no_such_sound_device");
  // The capture works on the file descriptor, so it also catches what the ALSA library prints
  // itself. The inner block destroys the speaker before the capture is read, so its shutdown is
  // covered too.
  testing::internal::CaptureStderr();
  {
    host::sdl::SquareWave speaker;
    speaker.set_frequency(440);
    speaker.set_frequency(0);
    speaker.set_frequency(880);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
