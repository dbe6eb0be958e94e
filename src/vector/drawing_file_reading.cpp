// The drawing files read from disk and the pair's interrupted saves finished.
#include "vector/drawing_files.h"

#include "platform/dos/file_reading.h"
#include "platform/dos/file_replace.h"

namespace zorbel {

namespace drawing_files {

namespace {

// Feeds the file to the reader piece by piece; a false from take() ends the reading early. Being
// stopped counts as success, because the reader has already reached its verdict and finish() will
// report it.
template <typename Reader>
bool read_through(const std::string& path, Reader& reader) {
  const dos::ReadEnd end =
      dos::read_file_pieces(path, [&reader](std::string_view piece) { return reader.take(piece); });
  return end == dos::ReadEnd::end_of_file || end == dos::ReadEnd::stopped;
}

}  // namespace

DrawingRead read_zbl_file(const std::string& path) {
  ZblReader reader;
  // A file that cannot be read gets its own problem code, apart from one with damaged contents.
  if (!read_through(path, reader)) {
    DrawingRead unread;
    unread.problem = Problem::unreadable_drawing;
    return unread;
  }
  return reader.finish();
}

GridRead read_grd_file(const std::string& path, int16_t max_x, int16_t max_y) {
  GrdReader reader(max_x, max_y);
  if (!read_through(path, reader)) {
    GridRead unread;
    unread.problem = Problem::bad_grid;
    return unread;
  }
  return reader.finish();
}

// The base is a path without extension: "house" stands for house.zbl and house.grd.
void finish_pair_replacement(const std::string& base) {
  dos::finish_replacements({base + ".zbl", base + ".grd"});
}

}  // namespace drawing_files

}  // namespace zorbel
