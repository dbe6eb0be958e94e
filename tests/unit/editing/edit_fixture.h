// In-process runs of the edit commands through the dispatcher, on a table
// filled by the test and shown as the clean screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/bgi/bgi.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "vector/drawing.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"

namespace edit_test {

using namespace zorbel;

inline constexpr int16_t kArcCode = 1;
inline constexpr int16_t kAxisCode = 2;
inline constexpr int16_t kLineToCode = 4;
inline constexpr int16_t kCircleCode = 5;
inline constexpr int16_t kBarCode = 10;
inline constexpr int16_t kNewCode = 12;
inline constexpr int16_t kPointToCode = 18;
inline constexpr int16_t kUndoCode = 20;
inline constexpr int16_t kFillCode = 22;
inline constexpr int16_t kGridCode = 23;
inline constexpr int16_t kRefreshCode = 28;
inline constexpr int16_t kColorCode = 31;
inline constexpr int16_t kGridSwitchCode = 32;
inline constexpr int16_t kDeleteCode = 57;
inline constexpr int16_t kEditingCode = 62;

// One answer and its Enter; an empty answer is the Enter alone.
inline std::string typed(const std::string& answer) {
  return (answer.empty() ? "" : "type " + answer + "\n") + "key enter\n";
}

inline std::string mouse_at(int px, int py) {
  return "move " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\n";
}

// A message stays three seconds of program time.
inline const std::string kMessageTime = "wait 3500\n";

class EditFixture : public test_support::ProgramFixture {
 protected:
  static comando_rec& put(int16_t k, char kind, int16_t x1, int16_t y1, int16_t x2 = 0,
                          int16_t y2 = 0, int16_t raggio = 0) {
    comando_rec& r = drawing.comando[k];
    r.linea[0] = kind;
    r.linea[1] = '\0';
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.raggio = raggio;
    return r;
  }
  // The first `count` records drawn over the screen, which becomes the clean
  // screen; the justification as the menu loop leaves it.
  static void show_table(int16_t count) {
    drawing.cont = count;
    view();
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    salva_schermo(ptr);
  }
  // Runs the command as the menu does; true when it ended before the script.
  bool command(int16_t code) {
    return run([code] { dispatch(code); });
  }
  // What a backing store holds; it is left on the screen.
  static test_support::Screen shown_from(void* const* buf) {
    restore_schermo(buf);
    return test_support::current_screen();
  }
};

}  // namespace edit_test
