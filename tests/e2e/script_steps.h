// Script pieces and screenshot checks shared by the end-to-end tests.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"

namespace script_steps {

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

// Any key (ends a handle command), then time for the command to finish.
inline const std::string kKey = "key a\nwait 100\n";

// One answer in the prompt bar.
inline std::string typed(const std::string& answer) {
  return "type " + answer + "\nkey enter\nwait 100\n";
}

inline std::string move(int px, int py) {
  return "move " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\n";
}

// Press left on the handle, move along `path`, end the drag with the right
// button (the left one let go first, so the handle is not grabbed again).
inline std::string drag(int fx, int fy, const std::string& path) {
  return move(fx, fy) + "press left\nwait 20\n" + path +
         "press right\nwait 20\nrelease left\nwait 20\nrelease right\nwait 20\n";
}
inline std::string drag(int fx, int fy, int tx, int ty) {
  return drag(fx, fy, move(tx, ty));
}

// Pixels of `colour` in the rectangle, both corners included.
inline int count(const support::IndexedPng& image, int left, int top, int right, int bottom,
                 unsigned colour) {
  int found = 0;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      found += image.at(px, py) == colour ? 1 : 0;
    }
  }
  return found;
}

// The records of a drawing the run saved as NAME.zbl, ten words each.
inline std::vector<std::vector<std::string>> saved_records(const test_support::ZorbelRun& run,
                                                           const std::string& name) {
  std::ifstream in(run.dir / (name + ".zbl"));
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> words;
  std::string word;
  while (in >> word) {
    words.push_back(word);
    if (words.size() == 10) {
      records.push_back(words);
      words.clear();
    }
  }
  return records;
}

}  // namespace script_steps
