// Script snippets for the mouse-shaped figures: every press is a fresh one
// (a button held through the driver reset at a command's start reads as up).
#pragma once

#include <string>

namespace handle_scripts {

inline std::string at(int px, int py) {
  return "move " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\n";
}

// Grabs the handle under (fx, fy), moves through `path` (script lines) and
// ends the drag with the right button; the left button is let go while the
// right one is still down, so the handle is not grabbed again.
inline std::string drag_path(int fx, int fy, const std::string& path) {
  return at(fx, fy) + "press left\nwait 20\n" + path +
         "press right\nwait 20\nrelease left\nwait 20\nrelease right\nwait 20\n";
}

inline std::string drag(int fx, int fy, int tx, int ty) {
  return drag_path(fx, fy, at(tx, ty));
}

inline const std::string kConfirm = "key a\n";

}  // namespace handle_scripts
