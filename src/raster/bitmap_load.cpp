#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editing/file_picker.h"
#include "platform/bgi/bgi.h"
#include "platform/dos/files.h"
#include "raster/bitmap_files.h"
#include "vector/bitwork.h"
#include "vector/grid.h"
#include "zorblib/backing_store.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"

namespace zorbel {

int16_t detect_immage(const char* string) {
  // Only a normal file opens: a folder of that name is not found either.
  const std::optional<std::string> name = dos::existing_name(string);
  std::FILE* in = name ? std::fopen(name->c_str(), "rb") : nullptr;
  if (in == nullptr) {
    errore(6);
    return 0;
  }
  bgi::cleardevice();
  // The records for the whole screen in one read: 640 bytes a row from row 0,
  // the last one drawn as far as the file goes, nothing read past the screen.
  const int width = bgi::getmaxx() + 1;
  const int height = bgi::getmaxy() + 1;
  std::vector<unsigned char> mappa(static_cast<size_t>(width) * static_cast<size_t>(height));
  const size_t got = std::fread(mappa.data(), 1, mappa.size(), in);
  for (size_t first = 0, y = 0; first < got; first += static_cast<size_t>(width), ++y) {
    const size_t end = std::min(got - first, static_cast<size_t>(width));
    for (size_t x = 0; x < end; ++x) {
      if (mappa[first + x] != 0) {
        bgi::putpixel(static_cast<int>(x), static_cast<int>(y), mappa[first + x]);
      }
    }
  }
  std::fclose(in);
  return 1;
}

void load_bitmap_command() {
  const int16_t row = file_picker("*.bmp", imouse, jmouse);
  if (row == kNothingChosen) {
    restore_schermo(ptr);
    return;
  }
  // `file` keeps what it can hold; the file opened is the one chosen.
  const std::string chosen = picked_file(row);
  std::snprintf(file, sizeof file, "%s", chosen.c_str());
  restore_schermo(ptr);
  flag = 0;
  if (detect_immage(chosen.c_str()) != 0) {
    ++bitwork;
  }
}

}  // namespace zorbel
