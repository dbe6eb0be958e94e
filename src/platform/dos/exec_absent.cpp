// The build for a platform without processes (the web page's): no interpreter
// can be started.
#include "platform/dos/exec.h"

namespace dos {

int run_command_interpreter() {
  return -1;
}

}  // namespace dos
