#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/pixel_rows.h"
#include "platform/dos/file_reading.h"
#include "platform/dos/files.h"
#include "raster/bitmap_files.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "zorblib/backing_store.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"

namespace zorbel {

int16_t detect_immage(const char* string) {
  // The records for the whole screen: 640 bytes a row from row 0, the last
  // one drawn as far as the file goes, nothing read past the screen. The file
  // is read before the screen is cleared, so a read that fails leaves the
  // screen as it was.
  const size_t width = static_cast<size_t>(bgi::getmaxx() + 1);
  const size_t screen_bytes = width * static_cast<size_t>(bgi::getmaxy() + 1);
  std::vector<unsigned char> mappa;
  mappa.reserve(screen_bytes);
  // Only a normal file opens: a folder of that name is not found either.
  const std::optional<std::string> name = dos::existing_name(string);
  const dos::ReadEnd end =
      name ? dos::read_file_pieces(*name,
                                   [&mappa, screen_bytes](std::string_view piece) {
                                     const size_t room = screen_bytes - mappa.size();
                                     const size_t taken = std::min(room, piece.size());
                                     mappa.insert(mappa.end(), piece.begin(),
                                                  piece.begin() + static_cast<long>(taken));
                                     return mappa.size() < screen_bytes;
                                   })
           : dos::ReadEnd::not_opened;
  if (end == dos::ReadEnd::not_opened || end == dos::ReadEnd::failed) {
    errore(kFileNotFound);
    return 0;
  }
  bgi::cleardevice();
  std::vector<std::uint8_t> row_buffer(width);
  std::uint8_t* const shown = row_buffer.data();
  for (size_t first = 0, y = 0; first < mappa.size(); first += width, ++y) {
    const size_t row_end = std::min(mappa.size() - first, width);
    // Zeros are not drawn: they keep the pixel that is there.
    const unsigned char* row = mappa.data() + first;
    bgi::read_pixel_row(0, static_cast<int>(y), static_cast<int>(row_end), shown);
    for (size_t x = 0; x < row_end; ++x) {
      shown[x] = row[x] != 0 ? row[x] : shown[x];
    }
    bgi::write_pixel_row(0, static_cast<int>(y), static_cast<int>(row_end), shown);
  }
  return 1;
}

void load_bitmap_command(int16_t picker_x, int16_t picker_y) {
  const int16_t row = file_picker("*.bmp", picker_x, picker_y);
  if (row == kNothingChosen) {
    restore_schermo(ptr);
    return;
  }
  // `file` keeps what it can hold; the file opened is the one chosen.
  const std::string chosen = picked_file(row);
  std::snprintf(current_file.file, sizeof current_file.file, "%s", chosen.c_str());
  restore_schermo(ptr);
  drawing.flag = 0;
  if (detect_immage(chosen.c_str()) != 0) {
    ++drawing.bitwork;
  }
}

}  // namespace zorbel
