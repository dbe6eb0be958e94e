#include "install/installer.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/drives.h"
#include "platform/dos/ending_signals.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/folder_lock.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/text_screen.h"
#include "zorblib/input.h"

namespace zorbel {

namespace {

// The DOS names of the editor's files are this platform's: the program is
// `zorbel`, its stroke fonts are Hershey .jhf files (no driver files exist,
// so *.bgi finds nothing, as DOS would say).
constexpr int kInstallCommands = 6;
constexpr int kFirstCopy = 1;
constexpr const char* kFormats[kInstallCommands] = {
    "md %s\\zorbel",         "copy zorbel %s\\zorbel", "copy *.bgi %s\\zorbel",
    "copy *.jhf %s\\zorbel", "copy *.zbl %s\\zorbel",  "copy *.grd %s\\zorbel",
};

constexpr const char* kContactHeading = "How to reach us";
constexpr const char* kContactLines[4] = {
    "The ZORBEL team",
    "Bug reports and ideas",
    "are welcome on the",
    "project's issue tracker",
};

void white_panel(int midx, int midy) {
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::bar3d(midx + 100, midy + 100, 639, 479, 5, 0);
}

void title_screen(int midx, int midy) {
  bgi::setcolor(3);
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 4);
  bgi::outtextxy(midx, midy - 180, "ZORBEL 407 V2.0");
  bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 6);
  bgi::outtextxy(midx, midy - 150, "Installation Software");
  bgi::outtextxy(midx, midy + 150, "Hit any key to continue");
  dos::getch();
}

// The drive screen; returns the answer's first word.
std::string ask_drive(int midx, int midy) {
  bgi::cleardevice();
  white_panel(midx, midy);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setcolor(0);
  bgi::outtextxy(midx + 110, midy + 120, kContactHeading);
  for (int k = 0; k < 4; ++k) {
    bgi::outtextxy(midx + 110, midy + 150 + 10 * k, kContactLines[k]);
  }
  bgi::setcolor(3);
  bgi::outtextxy(20, 460, "Insert Drive name (ES. c:):");
  return first_word_of(input(300, 460));
}

void closing_screen(int midx, int midy) {
  white_panel(midx, midy);
  bgi::setcolor(3);
  bgi::outtextxy(midx + 110, midy + 170, "End of install Routine");
  bgi::outtextxy(midx + 110, midy + 180, "Hit any key");
  dos::getch();
}

std::string install_command(int k, const char* drive) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, kFormats[k], drive);
  return buffer;
}

// The folder the commands make and copy into, ending in '/'.
std::string installed_folder(const std::string& drive) {
  std::string folder = dos::drive_directory(drive[0]).value_or(std::string());
  while (!folder.empty() && folder.back() == '/') {
    folder.pop_back();
  }
  return folder + "/zorbel/";
}

// Only a drive name with a directory behind it ever reaches a command line.
bool usable_drive(const std::string& word) {
  return dos::is_drive_name(word) && dos::drive_directory(word[0]).has_value();
}

}  // namespace

int install_main() {
  int gd = bgi::DETECT;
  int gm = 0;
  bgi::initgraph(&gd, &gm, "");
  // The classic library would end the program at its first drawing call;
  // here the installer says so itself, before any command.
  if (const int code = bgi::graphresult(); code != bgi::grOk) {
    dos::cprintf("graphic error %s\n", bgi::grapherrormsg(code));
    return 1;
  }
  const int midx = (bgi::getmaxx() + 1) / 2;
  const int midy = (bgi::getmaxy() + 1) / 2;

  title_screen(midx, midy);
  const std::string drive = ask_drive(midx, midy);
  if (usable_drive(drive)) {
    std::optional<dos::FolderLock> copying;
    for (int k = 0; k < kInstallCommands; ++k) {
      if (k == kFirstCopy) {
        // The copies hold the folder's lock from the first to the last, so
        // that a drawing is never read there with the grid of another; what
        // a killed earlier run left half copied is put right first.
        const std::string folder = installed_folder(drive);
        copying.emplace(folder);
        dos::finish_all_replacements(folder);
      }
      dos::run_command_line(install_command(k, drive.c_str()));
      dos::end_if_signalled();
    }
  }
  closing_screen(midx, midy);
  bgi::closegraph();
  return 0;
}

}  // namespace zorbel
