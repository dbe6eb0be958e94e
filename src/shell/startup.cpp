#include "shell/startup.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "editing/save_load.h"
#include "platform/bgi/bgi.h"
#include "platform/dos/close_request.h"
#include "platform/dos/ending_signals.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/text_screen.h"
#include "shell/dispatcher.h"
#include "shell/menus.h"
#include "shell/signal_save.h"
#include "shell/stale_keys.h"
#include "vector/colour_state.h"
#include "vector/command_settings.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/mouse.h"
#include "zorblib/pres_key.h"

namespace zorbel {

namespace {

// The maker's name, each character shifted up by kNameShift.
constexpr int kNameShift = 2;
constexpr char kScrambledName[] = "Vjg\"\\QTDGN\"vgco";  // "The ZORBEL team"

void unscramble(char* text) {
  for (; *text != '\0'; ++text) {
    *text = static_cast<char>(*text - kNameShift);
  }
}

}  // namespace

std::string enter_drawing_folder(const std::string& drawing_path) {
  const std::filesystem::path path(drawing_path);
  const std::filesystem::path folder = path.parent_path();
  if (drawing_path.empty() || folder.empty() || !path.has_filename()) {
    return drawing_path;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    // Save as.., a rescue save and a script's screenshots could not land
    // there: the folder the program was started in stays the working one.
    const int why = errno;
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    std::fprintf(stderr, "zorbel: cannot save in %s (%s): Save as.. writes in %s\n", folder.c_str(),
                 std::strerror(why), error ? "." : here.c_str());
    return drawing_path;
  }
  std::error_code error;
  std::filesystem::current_path(folder, error);
  return error ? drawing_path : path.filename().string();
}

[[noreturn]] void leave_program(int code) {
  std::exit(code);
}

[[noreturn]] void graphics_start_failed(int16_t code) {
  dos::cprintf("graphic error %s\n", bgi::grapherrormsg(code));
  dos::cprintf("Hit any key to stop execution");
  dos::getch();
  release_backing_stores();
  leave_program(1);
}

void draw_startup_screen() {
  bgi::setcolor(bgi::getmaxcolor() - 3);
  bgi::setfillstyle(bgi::SOLID_FILL, 8);
  bgi::bar3d(midx - 100, midy - 100, midx + 100, midy + 100, 10, 1);

  bgi::settextstyle(bgi::SANS_SERIF_FONT, bgi::HORIZ_DIR, 3);
  bgi::setcolor(0);
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::outtextxy(midx, midy - 80, "ZORBEL 407 V1.0");

  bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 4);
  char mio[20];  // the maker's name
  std::memcpy(mio, kScrambledName, sizeof kScrambledName);
  unscramble(mio);
  bgi::outtextxy(midx - 50, midy - 50, "Made by");
  bgi::outtextxy(midx + 40, midy - 50, mio);
  bgi::outtextxy(midx, midy - 30, "How to reach us");

  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  bgi::outtextxy(midx - 90, midy, mio);
  bgi::outtextxy(midx - 90, midy + 20, "Bug reports and ideas are welcome");
  bgi::outtextxy(midx - 90, midy + 40, "on the project's issue tracker");
  bgi::outtextxy(midx - 90, midy + 60, "Ciao!");  // short: the emblem follows on its right

  bgi::circle(278, 308, 19);
  bgi::line(278, 308, 310, 308);
  bgi::line(278, 308, 305, 330);
  bgi::line(305, 330, 310, 308);
}

StartFault start_screen_and_stores() {
  graphics_start.gdriver = bgi::DETECT;
  bgi::initgraph(&graphics_start.gdriver, &graphics_start.gmode, "");
  graphics_start.errorcode = static_cast<int16_t>(bgi::graphresult());
  if (graphics_start.errorcode != bgi::grOk) {
    return StartFault::graphics;
  }
  read_screen_size();
  if (!allocate_backing_stores()) {
    return StartFault::heap;
  }
  grids();
  salva_schermo(ptr);
  mark_undo_point();
  return StartFault::none;
}

int zorbel_main(const std::string& drawing_path) {
  // A drawing opened by its path (from the desktop, say) is worked on in its
  // own folder: Load lists that folder and Save as.. writes there.
  const std::string drawing_file = enter_drawing_folder(drawing_path);
  // A save that a crash cut short is finished before anything can list or read
  // its files.
  dos::finish_all_replacements();
  set_start_values();
  dos::set_work_at_stake_test(drawing_at_stake);
  dos::set_last_words(save_before_signal_end);

  P_Interrupt_Mouse(0);
  if (mouse_ax() == 0) {
    dos::clrscr();
    dos::cprintf("ZORBEL: Mouse not present. Zorbel can't continue");
    leave_program(1);
  }

  switch (start_screen_and_stores()) {
    case StartFault::graphics:
      graphics_start_failed(graphics_start.errorcode);
    case StartFault::heap:
      bgi::closegraph();
      dos::cprintf("ZORBEL: There is no sufficient space for heap allocation\n");
      leave_program(1);
    case StartFault::none:
      break;
  }

  draw_startup_screen();
  Pres_Key();
  discard_waiting_keys();
  restore_schermo(ptr);

  if (!drawing_file.empty()) {
    // Load finds the settings the command loop gives every command.
    give_command_settings();
    open_drawing(drawing_file);
  }
  Menu();
}

}  // namespace zorbel
