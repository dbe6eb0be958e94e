// Script pieces for the core end-to-end tests.
#pragma once

#include <string>

namespace core_script {

// Ends the start-up screen with a left click and lets the first pass draw.
inline const std::string kStart = "wait 100\nclick 320 400\nwait 100\n";

// Opens a menu by its title's centre and clicks item k of it.
inline std::string pick(int title_x, int item_x, int k) {
  return "click " + std::to_string(title_x) + " 8\nwait 300\nclick " + std::to_string(item_x) +
         " " + std::to_string(37 + 15 * k) + "\nwait 100\n";
}

inline std::string project(int k) {
  return pick(100, 100, k);
}
inline std::string primitives(int k) {
  return pick(200, 200, k);
}
inline std::string edit(int k) {
  return pick(300, 300, k);
}
inline std::string effects(int k) {
  return pick(400, 400, k);
}
inline std::string bitmap_op(int k) {
  return pick(500, 500, k);
}

inline const std::string kQuit = project(7);

// Primitives -> Pointed Line from (100, 100) to (200, 200): one object.
inline const std::string kOneLine = primitives(1) +
                                    "type 100\nkey enter\ntype 100\nkey enter\n"
                                    "type 200\nkey enter\ntype 200\nkey enter\nwait 100\n";

}  // namespace core_script
