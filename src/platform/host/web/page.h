// What the web host needs from the page around its canvas: the input it
// gathered, a way to hand control back to the browser, the canvas, the tone,
// the page's own "leave this page?" question and its leaving.
#pragma once

#include <cstdint>
#include <string>

namespace host::web {

enum class PageEventKind : std::uint8_t { move, press, release, key };
enum class PageButton : std::uint8_t { left, right };

struct PageEvent {
  PageEventKind kind = PageEventKind::move;
  // The screen pixel under the pointer (move, press, release); may lie off the
  // screen while a button held on the canvas is dragged outside it.
  int x = 0;
  int y = 0;
  PageButton button = PageButton::left;  // press, release
  std::string key;                       // key: the DOM's KeyboardEvent.key
};

class Page {
 public:
  virtual ~Page() = default;

  // Takes the oldest event gathered since the last call; false when none.
  virtual bool take_event(PageEvent* event) = 0;
  // Hands control to the browser until an event arrives or timeout_ms have
  // passed (kNoTimeout: until an event, with no timer); the page paints, runs
  // its handlers and keeps its files meanwhile.
  static constexpr int kNoTimeout = -1;
  virtual void wait_for_event(int timeout_ms) = 0;
  // Milliseconds on a steady clock.
  virtual double now_ms() const = 0;

  // Shows a 640 x 480 frame of RGBA bytes on the canvas.
  virtual void show_frame(const std::uint8_t* rgba) = 0;
  // The speaker's square wave; 0 is silence.
  virtual void set_tone(unsigned frequency_hz) = 0;
  // Whether leaving or reloading the page asks the browser's question first.
  virtual void set_leave_question(bool ask) = 0;
  // True once the page is being left or closed: its wait then ends at once
  // and every later one returns straight away, so that the program can write
  // what it must keep and end before the page goes.
  virtual bool being_left() const { return false; }
};

}  // namespace host::web
