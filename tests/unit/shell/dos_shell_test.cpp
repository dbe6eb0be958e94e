// Dos-Shell in-process: the interpreter runs and everything the editor holds
// comes back as it was; a graphics restart that fails ends the program.
#include "shell/dos_shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/host/script/script.h"
#include "platform/host/script/script_host.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"
#include "support/platform/scratch.h"
#include "support/platform/test_support.h"
#include "vector/colour_state.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> store_bytes(void* const* store) {
  const uint32_t size = band_buffer_size();
  std::vector<unsigned char> bytes;
  for (int k = 0; k < kBands; ++k) {
    const auto* band = static_cast<const unsigned char*>(store[k]);
    bytes.insert(bytes.end(), band, band + size);
  }
  return bytes;
}

using test_support::ShellVariable;

// What the editor holds that the shell must not change.
struct Held {
  std::vector<unsigned char> clean;
  std::vector<unsigned char> undo;
  test_support::Screen screen;
  std::vector<comando_rec> table;
  int16_t count, grid, approximation, shown, fast_design, fast_menu, raster_work, colour, style;
  std::string caption;

  static Held now() {
    Held held{store_bytes(ptr),
              store_bytes(ptr1),
              test_support::current_screen(),
              std::vector<comando_rec>(drawing.comando, drawing.comando + kRecordCount),
              drawing.cont,
              drawing.gridx,
              drawing.approx,
              drawing.flag,
              settings.fast,
              command_loop.velox,
              drawing.bitwork,
              settings.colore,
              settings.fill,
              drawing.griglie};
    return held;
  }
};

void expect_same(const Held& a, const Held& b) {
  EXPECT_TRUE(a.clean == b.clean) << "the clean screen store changed";
  EXPECT_TRUE(a.undo == b.undo) << "the undo screen store changed";
  EXPECT_EQ(test_support::differing_pixels(a.screen, b.screen), 0);
  EXPECT_EQ(std::memcmp(a.table.data(), b.table.data(), sizeof(comando_rec) * kRecordCount), 0);
  EXPECT_EQ(a.count, b.count);
  EXPECT_EQ(a.grid, b.grid);
  EXPECT_EQ(a.approximation, b.approximation);
  EXPECT_EQ(a.shown, b.shown);
  EXPECT_EQ(a.fast_design, b.fast_design);
  EXPECT_EQ(a.fast_menu, b.fast_menu);
  EXPECT_EQ(a.raster_work, b.raster_work);
  EXPECT_EQ(a.colour, b.colour);
  EXPECT_EQ(a.style, b.style);
  EXPECT_EQ(a.caption, b.caption);
}

class DosShell : public test_support::ProgramFixture {
 protected:
  // A drawing on grid 10 with an undo screen of its own and odd settings.
  void SetUp() override {
    start();
    drawing.gridx = 10;
    drawing.approx = 1;
    grids();
    drawing.comando[0] = comando_rec{};
    std::strcpy(drawing.comando[0].linea, "c");
    drawing.comando[0].x1 = 3;
    drawing.comando[0].y1 = 3;
    drawing.comando[0].raggio = 1;
    drawing.cont = 1;
    bgi::setcolor(15);
    bgi::circle(x_pos(3), y_pos(3), lung(1));
    mark_undo_point();
    bgi::line(0, 0, 639, 479);
    salva_schermo(ptr);
    bgi::bar(0, 200, 639, 300);  // a screen that the clean one will replace
    settings.colore = 9;
    settings.fill = 4;
    command_loop.velox = 1;
    settings.fast = 0;
    drawing.bitwork = 2;
  }

  // Runs the shell with standard output caught; what it printed.
  std::string shell() {
    ::testing::internal::CaptureStdout();
    dos_shell();
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(DosShell, TheInterpreterRunsAndEverythingComesBack) {
  const std::string record = test_support::scratch_path("shell_ran");
  const std::string script = test_support::scratch_path("recording_shell");
  std::ofstream(script) << "#!/bin/sh\necho ran > '" << record << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  const ShellVariable interpreter(script);

  restore_schermo(ptr);
  const Held before = Held::now();
  bgi::bar(0, 200, 639, 300);  // the dispatcher left the screen blanked somewhere
  EXPECT_EQ(shell(), "\n\nWrite EXIT to return to ZORBEL\n\n");
  EXPECT_TRUE(fs::exists(record));
  EXPECT_TRUE(bgi::graphics_active());
  expect_same(before, Held::now());

  // Undo takes the undo screen as it would have before.
  restore_schermo(ptr1);
  EXPECT_EQ(at(x_pos(3) + lung(1), y_pos(3)), 15u);
  EXPECT_EQ(at(320, 240), 0u) << "the undo screen has no diagonal";
}

TEST_F(DosShell, AnInterpreterThatCannotStartChangesNothing) {
  const ShellVariable interpreter(test_support::scratch_path("no_such_shell"));
  restore_schermo(ptr);
  const Held before = Held::now();
  EXPECT_EQ(shell(), "\n\nWrite EXIT to return to ZORBEL\n\n");
  expect_same(before, Held::now());
}

// A script host like a web page: it runs no command interpreter.
class HostWithoutInterpreter : public host::script::ScriptHost {
 public:
  explicit HostWithoutInterpreter(const std::string& script)
      : ScriptHost(host::script::parse_script(script), true) {}
  std::string command_interpreter_absence() const override { return "not available in a web page"; }
};

TEST_F(DosShell, WithoutAnInterpreterItSaysSoAndKeepsTheGraphics) {
  const std::string record = test_support::scratch_path("shell_ran_anyway");
  const std::string script = test_support::scratch_path("recording_shell_never_run");
  std::ofstream(script) << "#!/bin/sh\necho ran > '" << record << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  const ShellVariable interpreter(script);
  const std::string notice = test_support::scratch_path("notice.png");
  host::install_backend(
      std::make_unique<HostWithoutInterpreter>("wait 1000\nshot " + notice + "\nwait 10000\n"));

  restore_schermo(ptr);
  const Held before = Held::now();
  EXPECT_EQ(shell(), "") << "nothing on the terminal";
  EXPECT_FALSE(fs::exists(record));
  EXPECT_TRUE(bgi::graphics_active());
  EXPECT_GE(host::now_ms(), 3000u) << "the notice stays three seconds";
  expect_same(before, Held::now());

  // During the wait the message port held the sentence in colour 3.
  const support::IndexedPng shown = test_support::read_png_file(notice);
  const int width = bgi::textwidth("Dos-Shell: not available in a web page");
  int lit = 0;
  for (int py = 10; py < 18; ++py) {
    for (int px = 5; px < 5 + width; ++px) {
      lit += shown.at(px, py) == 3 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 100);
  EXPECT_EQ(shown.at(5 + width + 5, 15), 4u) << "the port's red frame right of the sentence";
}

// A script host whose display opens once and never again.
class DisplayThatDoesNotComeBack : public host::script::ScriptHost {
 public:
  DisplayThatDoesNotComeBack() : ScriptHost(host::script::parse_script("key x\n"), false) {}
  int open_display() override { return ++opens_ == 1 ? bgi::grOk : bgi::grNotDetected; }

 private:
  int opens_ = 0;
};

TEST(DosShellDeathTest, AFailedGraphicsRestartEndsAsAFailedStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto shell_with_lost_display = [] {
    setenv("SHELL", "/bin/true", 1);
    dup2(STDERR_FILENO, STDOUT_FILENO);  // the death test reads standard error
    host::install_backend(std::make_unique<DisplayThatDoesNotComeBack>());
    graphics_start.gdriver = bgi::DETECT;
    bgi::initgraph(&graphics_start.gdriver, &graphics_start.gmode, "");
    read_screen_size();
    allocate_backing_stores();
    salva_schermo(ptr);
    mark_undo_point();
    dos_shell();
  };
  EXPECT_EXIT(shell_with_lost_display(), ::testing::ExitedWithCode(1),
              "Write EXIT to return to ZORBEL\n\ngraphic error Graphics hardware not detected\n"
              "Hit any key to stop execution$");
}

}  // namespace
