// What the tests share: the script pieces, screenshot checks and saved
// records of the end-to-end tests (script_steps), the text of a drawing file
// built word by word, an environment variable set for a scope, and (from
// the headers below) the scratch folder and the runs of the real programs.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform/png_read.h"
#include "support/platform/run_zorbel.h"
#include "support/platform/scratch.h"

namespace test_support {

// Sets an environment variable for the lifetime of the object (nullptr:
// unsets it); the old value, or its absence, is put back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// SHELL, the interpreter that Dos-Shell and the command line start.
class ShellVariable : public ScopedVariable {
 public:
  explicit ShellVariable(const char* value) : ScopedVariable("SHELL", value) {}
  explicit ShellVariable(const std::string& value) : ScopedVariable("SHELL", value.c_str()) {}
};

// A file's bytes; "" when it cannot be read.
inline std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One record of a drawing file as its ten words: linea, x1, x2, y1, y2,
// pangolo, fangolo, raggio, curv (each number given, the rest 0), text.
inline std::vector<std::string> record(const std::string& kind, const std::vector<int>& numbers,
                                       const std::string& text = "*") {
  std::vector<std::string> words{kind};
  for (size_t k = 0; k < 8; ++k) {
    words.push_back(std::to_string(k < numbers.size() ? numbers[k] : 0));
  }
  words.push_back(text);
  return words;
}

// The text of a drawing (or grid) file: each word on a line of its own,
// CR LF line ends.
inline std::string file_text(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    text += word + "\r\n";
  }
  return text;
}

// The text of a drawing file holding these records.
inline std::string zbl_text(const std::vector<std::vector<std::string>>& records) {
  std::string text;
  for (const std::vector<std::string>& words : records) {
    text += file_text(words);
  }
  return text;
}

}  // namespace test_support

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
// Quit with objects drawn: the confirmation box clicked where it quits.
inline const std::string kQuitWithObjects = kQuit + "wait 100\nclick 125 115\nwait 100\n";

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
