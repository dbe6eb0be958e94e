#include "install/installer.h"

#include <cstdio>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/drives.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/text_screen.h"
#include "zorblib/input.h"

namespace zorbel {

namespace {

// The DOS names of the editor's files are this platform's: the program is
// `zorbel`, its stroke fonts are Hershey .jhf files (no driver files exist,
// so *.bgi finds nothing, as DOS would say).
constexpr int kInstallCommands = 6;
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
    for (int k = 0; k < kInstallCommands; ++k) {
      dos::run_command_line(install_command(k, drive.c_str()));
    }
  }
  closing_screen(midx, midy);
  bgi::closegraph();
  return 0;
}

}  // namespace zorbel
