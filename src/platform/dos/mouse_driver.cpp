#include "platform/dos/mouse_driver.h"

#include <algorithm>
#include <cstdint>

#include "platform/bgi/bgi.h"
#include "platform/dos/host_port.h"
#include "platform/dos/mouse_functions.h"

namespace dos {

namespace {

constexpr std::int16_t kRightmost = bgi::kScreenWidth - 1;
constexpr std::int16_t kLowest = bgi::kScreenHeight - 1;
constexpr std::int16_t kCentreX = bgi::kScreenWidth / 2;
constexpr std::int16_t kCentreY = bgi::kScreenHeight / 2;

constexpr std::uint16_t kLeftBit = 1;
constexpr std::uint16_t kRightBit = 2;

// Function 36's answer: version 8.26 of a PS/2 mouse driver (IRQ 0 stands for PS/2).
constexpr std::uint16_t kVersion = 0x0826;
constexpr std::uint16_t kTypeAndIrq = 0x0400;

// The driver's whole state.
struct MouseDriverState {
  // Cursor position in screen pixels, always inside the range below.
  std::int16_t x = kCentreX;
  std::int16_t y = kCentreY;
  // The range the cursor may move in, bounds included (functions 7 and 8).
  std::int16_t min_x = 0;
  std::int16_t max_x = kRightmost;
  std::int16_t min_y = 0;
  std::int16_t max_y = kLowest;
  // Visibility counter: the cursor shows at 0; hide counts down, show counts up to 0.
  std::int16_t visibility = -1;
  // Buttons that were down during the last reset: they read as up until
  // released or pressed anew (the press counts below tell a new press).
  std::uint16_t held_through_reset = 0;
  // The host's pointer movement count last taken in; the cursor follows only
  // movements newer than the driver's own placing of it.
  std::uint32_t moves_seen = 0;
  // The host's press counts as of the last reset.
  std::uint32_t left_presses_at_reset = 0;
  std::uint32_t right_presses_at_reset = 0;
  // Function 5's counters: presses seen so far, presses reported so far, and
  // where the cursor was at the last press.
  std::uint32_t presses_reported[2] = {0, 0};
  std::uint32_t presses_seen[2] = {0, 0};
  std::int16_t last_press_x[2] = {0, 0};
  std::int16_t last_press_y[2] = {0, 0};
  // Function 6's: every press but one still held has been released.
  std::uint32_t releases_reported[2] = {0, 0};
  std::uint32_t releases_seen[2] = {0, 0};
  std::int16_t last_release_x[2] = {0, 0};
  std::int16_t last_release_y[2] = {0, 0};
  // Function 11's: the pointer where the motion was last reported.
  std::int16_t motion_from_x = 0;
  std::int16_t motion_from_y = 0;
  // Buttons as the program reads them (sampled at each call).
  std::uint16_t buttons = 0;
  // Function 20's event handler: call mask and far address. Kept, never called.
  std::uint16_t handler_mask = 0;
  std::uint16_t handler_segment = 0;
  std::uint16_t handler_offset = 0;
  // The cursor as the host was last told to draw it.
  bool told_visible = false;
  std::int16_t told_x = 0;
  std::int16_t told_y = 0;
  bool told_once = false;
};

MouseDriverState state;

std::int16_t clamp(std::int16_t value, std::int16_t low, std::int16_t high) {
  return std::max(low, std::min(value, high));
}

std::int16_t as_signed(std::uint16_t reg) {
  return static_cast<std::int16_t>(reg);
}
std::uint16_t as_register(std::int16_t value) {
  return static_cast<std::uint16_t>(value);
}

void clamp_position() {
  state.x = clamp(state.x, state.min_x, state.max_x);
  state.y = clamp(state.y, state.min_y, state.max_y);
}

// The program moved the cursor: the pointer follows, and older movements no longer count.
// The jump is no motion for function 11.
void place_cursor() {
  clamp_position();
  const host::PointerState before = host::pointer();
  host::place_pointer(state.x, state.y);
  const host::PointerState after = host::pointer();
  state.moves_seen = after.moves;
  state.motion_from_x = static_cast<std::int16_t>(state.motion_from_x + (after.x - before.x));
  state.motion_from_y = static_cast<std::int16_t>(state.motion_from_y + (after.y - before.y));
}

void tell_host_cursor() {
  const bool visible = state.visibility == 0;
  if (state.told_once && visible == state.told_visible && state.x == state.told_x &&
      state.y == state.told_y) {
    return;
  }
  state.told_once = true;
  state.told_visible = visible;
  state.told_x = state.x;
  state.told_y = state.y;
  host::show_cursor(visible, state.x, state.y);
}

// Takes in the host's pointer: position, button levels, presses.
void sample() {
  const host::PointerState pointer = host::pointer();
  if (pointer.moves != state.moves_seen) {
    state.moves_seen = pointer.moves;
    state.x = pointer.x;
    state.y = pointer.y;
    clamp_position();
  }
  if ((state.held_through_reset & kLeftBit) &&
      (!pointer.left || pointer.left_presses != state.left_presses_at_reset)) {
    state.held_through_reset &= static_cast<std::uint16_t>(~kLeftBit);
  }
  if ((state.held_through_reset & kRightBit) &&
      (!pointer.right || pointer.right_presses != state.right_presses_at_reset)) {
    state.held_through_reset &= static_cast<std::uint16_t>(~kRightBit);
  }
  const std::uint16_t physical =
      static_cast<std::uint16_t>((pointer.left ? kLeftBit : 0) | (pointer.right ? kRightBit : 0));
  state.buttons = physical & static_cast<std::uint16_t>(~state.held_through_reset);

  const std::uint32_t presses[2] = {pointer.left_presses - state.left_presses_at_reset,
                                    pointer.right_presses - state.right_presses_at_reset};
  const bool down[2] = {pointer.left, pointer.right};
  for (int b = 0; b < 2; ++b) {
    if (presses[b] != state.presses_seen[b]) {
      state.presses_seen[b] = presses[b];
      state.last_press_x[b] = state.x;
      state.last_press_y[b] = state.y;
    }
    const std::uint32_t releases = presses[b] - (down[b] && presses[b] > 0 ? 1 : 0);
    if (releases != state.releases_seen[b]) {
      state.releases_seen[b] = releases;
      state.last_release_x[b] = state.x;
      state.last_release_y[b] = state.y;
    }
  }
}

void reset(MouseRegisters& regs) {
  if (!host::pointing_device_present()) {
    regs.ax = 0;  // no driver answers: the registers stay as they were, AX = 0
    return;
  }
  const host::PointerState pointer = host::pointer();
  state = MouseDriverState{};
  state.held_through_reset =
      static_cast<std::uint16_t>((pointer.left ? kLeftBit : 0) | (pointer.right ? kRightBit : 0));
  state.left_presses_at_reset = pointer.left_presses;
  state.right_presses_at_reset = pointer.right_presses;
  state.buttons = 0;
  state.motion_from_x = pointer.x;
  state.motion_from_y = pointer.y;
  place_cursor();
  regs.ax = 0xFFFF;
  regs.bx = 2;
}

void set_range(std::int16_t a, std::int16_t b, std::int16_t& low, std::int16_t& high) {
  low = std::min(a, b);
  high = std::max(a, b);
  const std::int16_t old_x = state.x;
  const std::int16_t old_y = state.y;
  clamp_position();
  if (state.x != old_x || state.y != old_y) {
    place_cursor();
  }
}

// Functions 5 and 6: the button's state, how many presses (or releases) came
// since the last call, and where the cursor was at the last one.
void report_button(MouseRegisters& regs, const std::uint32_t (&seen)[2],
                   std::uint32_t (&reported)[2], const std::int16_t (&last_x)[2],
                   const std::int16_t (&last_y)[2]) {
  const int b = regs.bx == 1 ? 1 : 0;
  const std::uint16_t bit = b == 1 ? kRightBit : kLeftBit;
  regs.ax = state.buttons & bit;
  const std::uint32_t count = seen[b] - reported[b];
  reported[b] = seen[b];
  regs.bx = static_cast<std::uint16_t>(std::min<std::uint32_t>(count, 0xFFFF));
  regs.cx = as_register(last_x[b]);
  regs.dx = as_register(last_y[b]);
}

// The driver's default ratios: 8 mickeys per 8 pixels across, 16 per 8 down.
void motion(MouseRegisters& regs) {
  const host::PointerState pointer = host::pointer();
  regs.cx = as_register(static_cast<std::int16_t>(pointer.x - state.motion_from_x));
  regs.dx = as_register(static_cast<std::int16_t>(2 * (pointer.y - state.motion_from_y)));
  state.motion_from_x = pointer.x;
  state.motion_from_y = pointer.y;
}

}  // namespace

MouseCursor mouse_cursor() {
  return {state.visibility == 0, state.x, state.y};
}

void restart_mouse_driver() {
  state = MouseDriverState{};
}

void int33(MouseRegisters& regs) {
  host::poll();
  if (!host::pointing_device_present()) {
    if (regs.ax == kMouseReset) {
      reset(regs);
    }
    return;
  }
  sample();
  switch (regs.ax) {
    case kMouseReset:
      reset(regs);
      break;
    case kMouseShowCursor:
      if (state.visibility < 0) {
        ++state.visibility;
      }
      break;
    case kMouseHideCursor:
      if (state.visibility > INT16_MIN) {
        --state.visibility;
      }
      break;
    case kMouseGetPosition:
      regs.bx = state.buttons;
      regs.cx = as_register(state.x);
      regs.dx = as_register(state.y);
      break;
    case kMouseSetPosition:
      state.x = as_signed(regs.cx);
      state.y = as_signed(regs.dx);
      place_cursor();
      break;
    case kMouseButtonPress:
      report_button(regs, state.presses_seen, state.presses_reported, state.last_press_x,
                    state.last_press_y);
      break;
    case kMouseButtonRelease:
      report_button(regs, state.releases_seen, state.releases_reported, state.last_release_x,
                    state.last_release_y);
      break;
    case kMouseMotion:
      motion(regs);
      break;
    case kMouseHorizontalRange:
      set_range(as_signed(regs.cx), as_signed(regs.dx), state.min_x, state.max_x);
      break;
    case kMouseVerticalRange:
      set_range(as_signed(regs.cx), as_signed(regs.dx), state.min_y, state.max_y);
      break;
    case kMouseSwapHandler: {
      const std::uint16_t old_mask = state.handler_mask;
      const std::uint16_t old_segment = state.handler_segment;
      const std::uint16_t old_offset = state.handler_offset;
      state.handler_mask = regs.cx;
      state.handler_segment = regs.es;
      state.handler_offset = regs.dx;
      regs.cx = old_mask;
      regs.es = old_segment;
      regs.dx = old_offset;
      break;
    }
    case kMouseDriverInfo:
      regs.bx = kVersion;
      regs.cx = kTypeAndIrq;
      break;
    default:
      break;
  }
  tell_host_cursor();
}

}  // namespace dos
