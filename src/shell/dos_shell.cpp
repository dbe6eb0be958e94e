#include "shell/dos_shell.h"

#include <string>

#include "platform/bgi/bgi.h"
#include "platform/dos/exec.h"
#include "platform/dos/speaker.h"
#include "platform/dos/text_screen.h"
#include "shell/startup.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"

namespace zorbel {

namespace {

constexpr unsigned kNoticeMs = 3000;  // as long as a message box stays

// Where no interpreter can run, the graphics stay on: the message port says
// why for a while, then the clean screen comes back.
void tell_no_interpreter(const std::string& why) {
  const std::string notice = "Dos-Shell: " + why;
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  porta(static_cast<int16_t>(bgi::textwidth(notice.c_str()) + 10), 30);
  bgi::setcolor(3);
  bgi::outtextxy(5, 10, notice.c_str());
  dos::delay(kNoticeMs);
  restore_schermo(ptr);
}

}  // namespace

void dos_shell() {
  restore_schermo(ptr);
  salva_schermo(ptr);
  if (const std::string why = dos::command_interpreter_absence(); !why.empty()) {
    tell_no_interpreter(why);
    return;
  }
  bgi::closegraph();
  dos::cprintf("\n\nWrite EXIT to return to ZORBEL\n\n");
  // Whatever the interpreter's end (or its failure to start), the editor goes on.
  dos::run_command_interpreter();
  bgi::initgraph(&graphics_start.gdriver, &graphics_start.gmode, "");
  graphics_start.errorcode = static_cast<int16_t>(bgi::graphresult());
  if (graphics_start.errorcode != bgi::grOk) {
    graphics_start_failed(graphics_start.errorcode);
  }
  bgi::cleardevice();
  restore_schermo(ptr);
  salva_schermo(ptr);
}

}  // namespace zorbel
