#include "shell/command_loop.h"

namespace zorbel {

CommandLoop command_loop;

void reset(CommandLoop& loop) {
  loop = CommandLoop{};
}

}  // namespace zorbel
