#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/pixel_rows.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"
#include "raster/bitmap_files.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"
#include "zorblib/input.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

constexpr int kRowBuffer = 1024;  // mappa: indexed by the screen column

// The first blank-delimited word of an answer, as "%s" scans it.
std::optional<std::string> first_word(const char* answer) {
  char word[kInputCapacity + 1];
  if (answer == nullptr || std::sscanf(answer, "%100s", word) != 1) {
    return std::nullopt;
  }
  return std::string(word);
}

// The window lies on the screen, its start not beyond its end: nothing outside
// the screen or the row buffer is read.
bool window_on_screen(int x1, int y1, int x2, int y2) {
  const int width = bgi::getmaxx() + 1;
  const int height = bgi::getmaxy() + 1;
  return x1 >= 0 && y1 >= 0 && x1 <= x2 && y1 <= y2 && x2 <= width && y2 <= height &&
         x2 <= kRowBuffer;
}

int16_t ask(int16_t y, const char* question) {
  bgi::outtextxy(2, y, question);
  return read_number(300, y);
}

}  // namespace

int16_t mapbit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* string) {
  if (!window_on_screen(x1, y1, x2, y2) || !plain_base_name(string)) {
    return -1;
  }
  P_Open_Mouse();
  P_Nascondi_Mouse();
  bgi::setcolor(0);
  bgi::setfillstyle(bgi::EMPTY_FILL, 0);
  bgi::bar3d(1, 1, 639, 15, 0, 0);
  bgi::setcolor(bgi::getmaxcolor());

  const std::string caricat = std::string(string) + ".bmp";
  std::string records;
  records.reserve(static_cast<size_t>(x2) * static_cast<size_t>(y2 - y1));
  char mappa[kRowBuffer] = {};
  for (int y = y1; y < y2; ++y) {
    // Each saved pixel is shown inverted as the row goes out.
    bgi::read_pixel_row(x1, y, x2 - x1, reinterpret_cast<std::uint8_t*>(mappa + x1));
    bgi::map_pixel_row(x1, y, x2 - x1, [](std::uint8_t c) { return 15 - c; });
    if (F_Right_Button() == 2) {
      break;  // the rows before this one are kept
    }
    records.append(mappa, static_cast<size_t>(x2));
  }
  P_Close_Mouse();
  std::vector<dos::FileReplacement> bitmap(1);
  bitmap[0].path = dos::existing_name(caricat).value_or(caricat);
  bitmap[0].bytes = std::move(records);
  return dos::replace_files(bitmap) ? 0 : -2;
}

void bit() {
  salva_schermo(ptr);
  mark_undo_point();
  if (drawing.flag == 1) {
    errore(kOnlyWithoutGrid);
    return;
  }
  porta(450, 70);
  bgi::setcolor(3);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(2, 10, "Nome file:");
  vtemp1 = input(200, 10);
  if (const std::optional<std::string> word = first_word(vtemp1)) {
    if (word->size() > static_cast<size_t>(kMaxBitmapName)) {
      errore(kInsertionError);
      return;
    }
    std::snprintf(current_file.file, sizeof current_file.file, "%s", word->c_str());
  }
  if (!plain_base_name(current_file.file)) {
    errore(kInsertionError);
    return;
  }

  bgi::outtextxy(2, 60, "Insert 1 for all screen");
  const int16_t x1 = ask(20, "Start X: ");
  if (x1 == 1) {
    restore_schermo(ptr);
    if (mapbit(0, 0, 640, 480, current_file.file) != 0) {
      errore(kInsertionError);
    }
    return;
  }
  const int16_t y1 = ask(30, "Start Y:  ");
  const int16_t x2 = ask(40, "End X: ");
  const int16_t y2 = ask(50, "End Y:  ");
  if (x1 > x2 || y1 > y2) {
    errore(kInsertionError);
    return;
  }
  restore_schermo(ptr);
  if (mapbit(x1, y1, x2, y2, current_file.file) != 0) {
    errore(kInsertionError);
    return;
  }
  ++drawing.bitwork;
}

}  // namespace zorbel
