// The web host on a fake page: the browser's events in the order and timing a
// page gives them, frames and waits recorded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/screen_access.h"
#include "platform/bgi/test_hooks.h"
#include "platform/dos/close_request.h"
#include "platform/dos/ending_signals.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"
#include "platform/dos/speaker.h"
#include "platform/host/host.h"
#include "platform/host/web/dom_keys.h"
#include "platform/host/web/web_host.h"

namespace {

using host::web::PageButton;
using host::web::PageEvent;
using host::web::PageEventKind;
using host::web::WebHost;

struct PageLog {
  double now_ms = 1000.0;
  std::deque<PageEvent> events;
  // Events that arrive while the program waits, at a time of the fake clock.
  std::deque<std::pair<double, PageEvent>> later;
  std::vector<int> waits;  // every timeout the host waited with
  std::vector<std::vector<std::uint8_t>> frames;
  std::vector<unsigned> tones;
  std::vector<bool> leave_questions;
  // When the page starts being left; a wait under way then ends.
  double leave_at_ms = std::numeric_limits<double>::infinity();
};

class FakePage : public host::web::Page {
 public:
  explicit FakePage(PageLog* log) : log_(log) {}
  bool take_event(PageEvent* event) override {
    if (log_->events.empty()) {
      return false;
    }
    *event = log_->events.front();
    log_->events.pop_front();
    return true;
  }
  void wait_for_event(int timeout_ms) override {
    log_->waits.push_back(timeout_ms);
    // With no timeout the wait lasts until the next event; with none to come,
    // a long while.
    const double until = log_->now_ms + (timeout_ms < 0 ? 1e9 : timeout_ms);
    if (log_->now_ms < log_->leave_at_ms && log_->leave_at_ms <= until) {
      log_->now_ms = log_->leave_at_ms;
      return;
    }
    if (!log_->later.empty() && log_->later.front().first <= until) {
      log_->now_ms = std::max(log_->now_ms, log_->later.front().first);
      log_->events.push_back(log_->later.front().second);
      log_->later.pop_front();
      return;
    }
    log_->now_ms = until;
  }
  double now_ms() const override { return log_->now_ms; }
  void show_frame(const std::uint8_t* rgba) override {
    log_->frames.emplace_back(rgba, rgba + bgi::kScreenWidth * bgi::kScreenHeight * 4);
  }
  void set_tone(unsigned frequency_hz) override { log_->tones.push_back(frequency_hz); }
  void set_leave_question(bool ask) override { log_->leave_questions.push_back(ask); }
  bool being_left() const override { return log_->now_ms >= log_->leave_at_ms; }

 private:
  PageLog* log_;
};

PageEvent press(PageButton button, int x = 5, int y = 6) {
  return {PageEventKind::press, x, y, button, ""};
}
PageEvent release(PageButton button, int x = 5, int y = 6) {
  return {PageEventKind::release, x, y, button, ""};
}
// The button is only a filler here, as it is in key below.
PageEvent move(int x, int y) {
  return {PageEventKind::move, x, y, PageButton::left, ""};
}
PageEvent key(const std::string& name) {
  return {PageEventKind::key, 0, 0, PageButton::left, name};
}

std::uint16_t mouse(std::uint16_t function, std::uint16_t bx = 0) {
  dos::MouseRegisters regs;
  regs.ax = function;
  regs.bx = bx;
  dos::int33(regs);
  return function == 3 ? regs.bx : regs.ax;
}

class WebHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bgi::reset_for_tests();
    auto owned = std::make_unique<WebHost>(std::make_unique<FakePage>(&log_));
    web_ = owned.get();
    host::install_backend(std::move(owned));
    int driver = bgi::DETECT;
    int mode = 0;
    bgi::initgraph(&driver, &mode, "");
  }
  void TearDown() override {
    // Must come first: the test function may hold a reference to a local of the test body, which
    // is gone by now, so nothing may call it again.
    dos::set_work_at_stake_test(nullptr);
    host::start_script_for_tests("");
    bgi::reset_for_tests();
  }

  // The RGBA bytes of the last frame at a screen pixel.
  std::array<std::uint8_t, 4> frame_pixel(int x, int y) const {
    // Needs at least one frame shown. Pixel (20, 100) of a screen 640 wide starts at byte (100 *
    // 640 + 20) * 4 = 256080.
    const auto& frame = log_.frames.back();
    const std::size_t at = (static_cast<std::size_t>(y) * bgi::kScreenWidth + x) * 4;
    return {frame[at], frame[at + 1], frame[at + 2], frame[at + 3]};
  }

  PageLog log_;
  WebHost* web_ = nullptr;
};

// Single printable ASCII characters give their own code, and cursor and function keys give 0
// followed by a second code, F1 to F10 being 59 to 68. F0 and F01 show that the name must match
// exactly, not just hold a number. The two-byte UTF-8 letter shows that text outside ASCII gives
// nothing.
TEST(DomKeys, KeysGiveTheCodesOfTheDosKeyboard) {
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"a", {'a'}},
      {"Z", {'Z'}},
      {" ", {32}},
      {"~", {'~'}},
      {"Enter", {13}},
      {"Backspace", {8}},
      {"Escape", {27}},
      {"Tab", {9}},
      {"ArrowUp", {0, 72}},
      {"ArrowDown", {0, 80}},
      {"ArrowLeft", {0, 75}},
      {"ArrowRight", {0, 77}},
      {"Home", {0, 71}},
      {"End", {0, 79}},
      {"PageUp", {0, 73}},
      {"PageDown", {0, 81}},
      {"Insert", {0, 82}},
      {"Delete", {0, 83}},
      {"F1", {0, 59}},
      {"F9", {0, 67}},
      {"F10", {0, 68}},
      // nothing for keys the DOS keyboard of the program does not give
      {"F11", {}},
      {"F0", {}},
      {"F01", {}},
      {"Shift", {}},
      {"Control", {}},
      {"Dead", {}},
      {"\xc3\xa9", {}},
      {"", {}},
  };
  for (const auto& [name, codes] : cases) {
    EXPECT_EQ(host::web::codes_for_dom_key(name), codes) << '"' << name << '"';
  }
}

TEST_F(WebHostTest, AQuickClickStaysDownForSeveralPolls) {
  log_.events = {press(PageButton::left), release(PageButton::left)};
  int down_polls = 0;
  // Press and release are queued together, yet the button must read as down for exactly
  // kPollsBeforeRelease polls. The 20 rounds have to exceed that constant, or the count would be
  // cut short. The single press counted below shows that the repeated polls see one click.
  for (int k = 0; k < 20; ++k) {
    down_polls += mouse(5, 0) & 1;
  }
  EXPECT_EQ(down_polls, WebHost::kPollsBeforeRelease);
  EXPECT_EQ(host::pointer().left_presses, 1u);
}

// A quick user presses the moment the pointer is on a handle and drags at
// once: the program, testing every handle of a drawing one by one after
// seeing the button down, must find the pointer where the press was; the
// drag's movements follow after those polls, or after a moment of waiting.
TEST_F(WebHostTest, APressIsSeenWhereItWasWhileTheProgramLooksAtItsHandles) {
  const std::vector<PageEvent> quick = {move(380, 300), move(419, 239),
                                        press(PageButton::left, 419, 239), move(430, 239),
                                        move(469, 239)};
  log_.events.assign(quick.begin(), quick.end());
  ASSERT_EQ(mouse(5, 0), 1);
  EXPECT_EQ(mouse(5, 0), 1) << "a key or a release at the same place does not wait";
  // Four position reads for each of a hundred records' two handle points.
  for (int k = 0; k < 800; ++k) {
    dos::MouseRegisters regs;
    regs.ax = 3;
    dos::int33(regs);
    ASSERT_EQ(regs.cx, 419) << "position read " << k << " after the press";
  }
  int polls = 0;
  while (host::pointer().x != 469 && polls < 5000) {
    host::poll();
    ++polls;
  }
  EXPECT_LT(polls, 5000) << "the drag's movements follow";

  log_.events.assign(quick.begin(), quick.end());
  log_.events.push_front(release(PageButton::left, 469, 239));
  host::poll();
  host::poll();
  ASSERT_EQ(host::pointer().x, 419);
  dos::delay(50);
  host::poll();
  EXPECT_EQ(host::pointer().x, 469) << "a program that waits gets the movements after a moment";
}

TEST_F(WebHostTest, AReleaseWithoutItsPressHoldsNothingUp) {
  // A button pressed outside the canvas and let go over it: the release must
  // not wait for a press that never came, nor keep what follows waiting.
  log_.events = {release(PageButton::right), move(40, 50), key("x")};
  EXPECT_TRUE(dos::kbhit());
  EXPECT_EQ(dos::getch(), 'x');
  EXPECT_EQ(host::pointer().x, 40);
  EXPECT_EQ(host::pointer().y, 50);
  // Earlier calls may have waited already, so the poll is measured against the count so far.
  const std::size_t waits = log_.waits.size();
  host::poll();
  EXPECT_EQ(log_.waits.size(), waits + 1) << "a poll with nothing new hands over to the browser";
}

// A lone poll between other work waits briefly; polls back to back with
// nothing new are the program waiting for input, and soon wait with no timer.
TEST_F(WebHostTest, PollsWaitShortlyAtFirstAndForAnEventOnceTheyGoOnAndOn) {
  log_.events = {move(1, 1)};
  host::poll();  // takes the move
  host::poll();
  ASSERT_FALSE(log_.waits.empty());
  EXPECT_EQ(log_.waits.back(), WebHost::kShortWaitMs);
  log_.now_ms += 1000;  // other work: the next poll is a lone one again
  host::poll();
  EXPECT_EQ(log_.waits.back(), WebHost::kShortWaitMs);
  for (int k = 0; k < 20 && log_.waits.back() != host::web::Page::kNoTimeout; ++k) {
    host::poll();
  }
  EXPECT_EQ(log_.waits.back(), host::web::Page::kNoTimeout);
  EXPECT_LE(log_.waits.size(), 3 + WebHost::kSettleMs / WebHost::kShortWaitMs + 1);
}

TEST_F(WebHostTest, AnEventEndsTheWaitOfAProgramWaitingForInput) {
  log_.now_ms += 10000;
  const double pressed_at = log_.now_ms + 5000;
  log_.later = {{pressed_at, press(PageButton::left, 9, 9)}};
  int polls = 0;
  while (!host::pointer().left && polls < 100) {
    host::poll();
    ++polls;
  }
  EXPECT_TRUE(host::pointer().left);
  EXPECT_EQ(host::pointer().x, 9);
  EXPECT_EQ(log_.now_ms, pressed_at) << "the wait ended when the press came";
  EXPECT_LT(polls, 20) << "the waiting program was woken by a timer";
}

TEST_F(WebHostTest, KeysArriveAsTheirCodes) {
  log_.events = {key("ArrowUp"), key("q"), key("Shift"), key("Enter")};
  std::vector<int> got;
  // Four reads match the codes, not the keys: two for ArrowUp, one for q, none for Shift, one for
  // Enter. A fifth would wait for a key that never comes.
  for (int k = 0; k < 4; ++k) {
    got.push_back(dos::getch());
  }
  EXPECT_EQ(got, (std::vector<int>{0, 72, 'q', 13}));
}

TEST_F(WebHostTest, ReadKeyHandsOverUntilAKeyComes) {
  // The key enters the queue only through wait_for_event, so a getch that looped without waiting
  // would never return.
  log_.later = {{log_.now_ms + 2000, key("k")}};
  EXPECT_EQ(dos::getch(), 'k');
  EXPECT_FALSE(log_.waits.empty());
}

TEST_F(WebHostTest, DelayLetsTheBrowserRunUntilItsEnd) {
  const std::uint64_t start = host::now_ms();
  // This move ends a wait after 100 ms. The delay has to take it in and go on waiting for the
  // remaining time.
  log_.later = {{log_.now_ms + 100, move(3, 4)}};
  host::delay(300);
  EXPECT_GE(host::now_ms() - start, 300u);
  EXPECT_EQ(host::pointer().x, 3) << "input during a delay is taken in";
}

TEST_F(WebHostTest, TheArrowIsOnTheCanvasOnly) {
  bgi::setcolor(bgi::LIGHTRED);
  bgi::line(0, 100, 639, 100);
  mouse(0);
  dos::MouseRegisters regs;  // the cursor placed where the line runs
  // Function 4 places the cursor at cx, dx.
  regs.ax = 4;
  regs.cx = 20;
  regs.dx = 100;
  dos::int33(regs);
  mouse(1);  // show the cursor
  // The canvas is redrawn during a poll, so one is needed after the cursor is shown and another
  // after it is hidden.
  host::poll();
  ASSERT_FALSE(log_.frames.empty());
  // The arrow's tip is black on the canvas; the screen keeps the line.
  EXPECT_EQ(frame_pixel(20, 100), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
  // One column right and two rows down from the tip lies the arrow's white inside.
  EXPECT_EQ(frame_pixel(21, 102), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(bgi::getpixel(20, 100), static_cast<unsigned>(bgi::LIGHTRED));
  const bgi::Rgb red = bgi::palette()[bgi::LIGHTRED];
  EXPECT_EQ(frame_pixel(300, 100), (std::array<std::uint8_t, 4>{red.r, red.g, red.b, 255}));
  mouse(2);  // hide it
  host::poll();
  EXPECT_EQ(frame_pixel(20, 100), (std::array<std::uint8_t, 4>{red.r, red.g, red.b, 255}));
}

TEST_F(WebHostTest, AFrameIsShownOnlyWhenSomethingChanged) {
  host::poll();
  const std::size_t shown = log_.frames.size();
  EXPECT_GE(shown, 1u);
  host::poll();
  host::poll();
  EXPECT_EQ(log_.frames.size(), shown);
  // The pixel was 0 already. Frames are therefore judged by whether the picture differs, not by
  // whether something was drawn.
  bgi::putpixel(10, 10, 0);  // drawn over with the same colour
  host::poll();
  EXPECT_EQ(log_.frames.size(), shown);
  bgi::putpixel(10, 10, bgi::WHITE);
  host::poll();
  EXPECT_EQ(log_.frames.size(), shown + 1);
}

TEST_F(WebHostTest, LeavingAsksWhileWorkIsAtStake) {
  bool at_stake = false;
  // The lambda reads the local by reference, so the changes below are seen at the next poll.
  dos::set_work_at_stake_test([&] { return at_stake; });
  host::poll();
  EXPECT_TRUE(log_.leave_questions.empty()) << "nothing at stake: the page never asks";
  at_stake = true;
  host::poll();
  at_stake = false;
  host::poll();
  // The page is told only when the answer changes: nothing for the first false, then one call each
  // for true and false.
  EXPECT_EQ(log_.leave_questions, (std::vector<bool>{true, false}));
}

// Each wait the program makes, left by a page being left: the program ends
// as SIGHUP ends it, its last words said at the moment of leaving. A wait that
// goes on runs the fake clock past that moment, or never returns (the alarm).
TEST_F(WebHostTest, ThePageBeingLeftEndsEveryWaitAtOnceAsAHangup) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<std::pair<const char*, std::function<void()>>> waits = {
      {"a message box's delay", [] { host::delay(3000); }},
      {"a key read (text entry)", [] { dos::getch(); }},
      {"a key test in a loop",
       [] {
         while (dos::kbhit() == 0) {
         }
       }},
      {"the mouse polled for a press (menus, handles)",
       [] {
         while (mouse(3) == 0) {
         }
       }},
  };
  for (const auto& [what, wait] : waits) {
    log_.leave_at_ms = log_.now_ms + 250;
    const long left_at = static_cast<long>(log_.leave_at_ms);
    EXPECT_EXIT(
        {
          alarm(5);
          dos::set_last_words([this](int signal) {
            std::fprintf(stderr, "last words on %d at %ld\n", signal,
                         static_cast<long>(log_.now_ms));
          });
          wait();
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGHUP),
        "last words on " + std::to_string(SIGHUP) + " at " + std::to_string(left_at) + "\n")
        << what;
  }
}

TEST_F(WebHostTest, TheSpeakerAndTheInterpreter) {
  host::sound(440);
  host::nosound();
  EXPECT_EQ(log_.tones, (std::vector<unsigned>{440, 0}));
  EXPECT_EQ(host::command_interpreter_absence(), "not available in a web page");
}

}  // namespace
