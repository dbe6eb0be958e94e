// Helpers of the drawing-file tests: a scratch working directory, records of
// every kind, and a check of which message box a screenshot caught.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bgi/bgi.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "vector/drawing.h"
#include "vector/object_table.h"
#include "zorblib/box.h"

using namespace zorbel;

namespace files_test {

namespace fs = std::filesystem;

// Makes a fresh directory the working directory for its lifetime.
class ScratchDirectory {
 public:
  ScratchDirectory()
      : previous_(fs::current_path()), path_(test_support::fresh_scratch_folder("files_")) {
    fs::current_path(path_);
  }
  ~ScratchDirectory() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The names in the directory, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  fs::path previous_;
  fs::path path_;
};

inline comando_rec make(const char* kind, std::initializer_list<int16_t> values,
                        const char* text = "*") {
  comando_rec r{};
  std::strncpy(r.linea, kind, sizeof r.linea - 1);
  std::strncpy(r.text, text, sizeof r.text - 1);
  int16_t* const fields[] = {&r.x1,      &r.x2,      &r.y1,     &r.y2,
                             &r.pangolo, &r.fangolo, &r.raggio, &r.curv};
  int k = 0;
  for (int16_t v : values) {
    *fields[k++] = v;
  }
  return r;
}

// One record of every kind the editor makes, distinct values in every field.
inline std::vector<comando_rec> every_kind() {
  return {
      make("a", {100, 0, 120, 0, 30, 270, 50, 0}),
      make("c", {320, 0, 240, 0, 0, 0, 75, 0}),
      make("e", {200, 60, 210, 40, 0, 360, 0, 0}),
      make("g", {300, 7, 200, 14, 10, 80, 60, 0}),
      make("h", {50, 150, 60, 180, 10, 4, 12, 0}),
      make("l", {-5, 600, 42, 452, 0, 0, 0, 0}),
      make("n", {400, 0, 300, 0, 0, 0, 0, 0}),
      make("m", {10, 0, 20, 0, 0, 0, 0, 0}),
      make("w", {100, 14, 100, 1, 0, 0, 0, 0}),
      make("x", {3, 250, 1, 260, 4, 0, 0, 0}, "Hello_World!"),
      make("X", {10, 20, 30, 40, 50, 60, 70, 80}),
      make("l", {-32768, 32767, -1, 1, 0, 0, 0, 0}, "left-over"),
  };
}

inline void expect_same(const comando_rec& a, const comando_rec& b, int index) {
  SCOPED_TRACE(index);
  EXPECT_STREQ(a.linea, b.linea);
  EXPECT_STREQ(a.text, b.text);
  EXPECT_EQ(a.x1, b.x1);
  EXPECT_EQ(a.x2, b.x2);
  EXPECT_EQ(a.y1, b.y1);
  EXPECT_EQ(a.y2, b.y2);
  EXPECT_EQ(a.pangolo, b.pangolo);
  EXPECT_EQ(a.fangolo, b.fangolo);
  EXPECT_EQ(a.raggio, b.raggio);
  EXPECT_EQ(a.curv, b.curv);
}

// Puts records into the table as a drawing of `records.size()` objects.
inline void fill_table(const std::vector<comando_rec>& records) {
  for (size_t k = 0; k < records.size(); ++k) {
    drawing.comando[k] = records[k];
  }
  drawing.cont = static_cast<int16_t>(records.size());
}

// True when the screenshot shows the message box with exactly these lines
// (second may be nullptr). Draws over the live screen to make the reference.
inline bool shot_shows_message(const std::string& shot, const char* first, const char* second) {
  support::IndexedPng png;
  std::string error;
  if (!support::read_indexed_png(shot, &png, &error)) {
    ADD_FAILURE() << shot << ": " << error;
    return false;
  }
  bgi::setviewport(0, 0, 639, 479, 1);
  bgi::cleardevice();
  bgi::setfillstyle(bgi::EMPTY_FILL, 15);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  box(100, 200, 400, 300, 3);
  bgi::bar3d(100, 200, 400, 300, 0, 1);
  bgi::outtextxy(140, 240, first);
  if (second != nullptr) {
    bgi::outtextxy(140, 250, second);
  }
  for (int py = 200; py <= 300; ++py) {
    for (int px = 100; px <= 400; ++px) {
      if (png.at(px, py) != bgi::getpixel(px, py)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace files_test
