#include "platform/dos/exec.h"
#include "platform/dos/host_port.h"

namespace dos {

std::string command_interpreter_absence() {
  return host::command_interpreter_absence();
}

}  // namespace dos
