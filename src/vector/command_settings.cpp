#include "vector/command_settings.h"

#include "platform/bgi/bgi.h"

namespace zorbel {

void give_command_settings() {
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::setfillstyle(bgi::EMPTY_FILL, 0);
  bgi::setcolor(bgi::getmaxcolor());
}

}  // namespace zorbel
