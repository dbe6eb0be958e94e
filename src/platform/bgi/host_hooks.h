// How a host puts a display behind the graphics library (not part of the
// classic interface).
#pragma once

#include <functional>
#include <string>

namespace bgi {

// A host opens and closes the display behind initgraph/closegraph. open()
// returns grOk or the error code initgraph reports; detail() may give a reason
// that grapherrormsg appends. With no hooks set, initgraph always succeeds
// (a screen in memory only).
struct DisplayHooks {
  std::function<int()> open;
  std::function<void()> close;
  std::function<std::string()> detail;
};
void set_display_hooks(DisplayHooks hooks);

// True between a successful initgraph and closegraph.
bool graphics_active();

}  // namespace bgi
