#include "shell/dos_shell.h"

#include "platform/bgi/bgi.h"
#include "platform/dos/exec.h"
#include "platform/dos/text_screen.h"
#include "shell/startup.h"
#include "zorblib/backing_store.h"

namespace zorbel {

void dos_shell() {
  restore_schermo(ptr);
  salva_schermo(ptr);
  bgi::closegraph();
  dos::cprintf("\n\nWrite EXIT to return to ZORBEL\n\n");
  // Whatever the interpreter's end (or its failure to start), the editor goes on.
  dos::run_command_interpreter();
  bgi::initgraph(&gdriver, &gmode, "");
  errorcode = static_cast<int16_t>(bgi::graphresult());
  if (errorcode != bgi::grOk) {
    graphics_start_failed(errorcode);
  }
  bgi::cleardevice();
  restore_schermo(ptr);
  salva_schermo(ptr);
}

}  // namespace zorbel
