// The commands that only redraw or switch: Refresh, View and the Info page.
#pragma once

namespace zorbel {

void refresh_command();  // clean screen to ptr1, grid and drawing again, into ptr
void view_command();     // the drawing alone until a left click

}  // namespace zorbel
