// The command loop's state: what one pass chose and the display switches the
// loop keeps between passes.
#pragma once

#include <cstdint>

namespace zorbel {

struct CommandLoop {
  signed char temp4 = 0;  // action character of this pass
  int16_t temp8 = 1;      // command code of this pass (90 = nothing)
  int16_t temp9 = 0;      // menu number of the last title or fast-menu click (90 = nothing)
  int16_t velox = 0;      // 1 while the fast menu is shown
  // The position of the last menu click: where the file pickers and the
  // colour strip's change open.
  int16_t imouse = 0;
  int16_t jmouse = 0;

  bool operator==(const CommandLoop&) const = default;
};

extern CommandLoop command_loop;

// The state the command loop starts with.
void reset(CommandLoop& loop);

}  // namespace zorbel
