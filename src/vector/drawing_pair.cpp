#include "vector/drawing_pair.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/dos/file_reading.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"
#include "platform/dos/folder_lock.h"

namespace zorbel {

namespace drawing_files {

namespace {

// OR with 0x20 folds an ASCII capital to its small letter: 'Z' (0x5A) becomes 0x7A, 'z'. The
// length test keeps ext from starting before the name.
bool has_drawing_extension(const std::string& name) {
  if (name.size() < 4) {
    return false;
  }
  const char* ext = name.c_str() + name.size() - 4;
  return ext[0] == '.' && (ext[1] | 0x20) == 'z' && (ext[2] | 0x20) == 'b' &&
         (ext[3] | 0x20) == 'l';
}

// The folder part of a path ("" for the current folder, else ending in '/').
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Reading more than this many times without once finding the pair at rest
// means saves follow each other without pause: the reader says so.
constexpr int kMostReadings = 1000;

}  // namespace

std::string fault_message(const ReadFault& fault, const std::string& file) {
  std::string text = dos::shown_name(fault.file.empty() ? file : fault.file);
  if (fault.line > 0) {
    text += ':';
    text += std::to_string(fault.line);
  }
  text += ": ";
  text += fault.why;
  return text;
}

std::string pair_base(const std::string& drawing_file) {
  return has_drawing_extension(drawing_file) ? drawing_file.substr(0, drawing_file.size() - 4)
                                             : drawing_file;
}

std::string grid_file_for(const std::string& drawing_file) {
  // Any entry of the name is the grid file, so that one that cannot be read
  // is told, never taken for no grid file at all.
  const std::optional<std::string> found = dos::existing_entry(pair_base(drawing_file) + ".grd");
  return found ? *found : std::string();
}

namespace {

// Hands the file to the reader; "" when it was read, else why not.
template <typename Reader>
std::string read_through(dos::ReadableFile& file, Reader& reader) {
  const dos::ReadEnd end =
      file.read_pieces([&reader](std::string_view piece) { return reader.take(piece); });
  return end == dos::ReadEnd::end_of_file || end == dos::ReadEnd::stopped ? std::string()
                                                                          : file.why();
}

// One reading of the pair; `settled` is set when the files read are still
// the ones their names give once the reading is over.
PairRead read_once(const std::string& drawing_file, GridFile grid, int16_t max_x, int16_t max_y,
                   bool& settled) {
  PairRead pair;
  dos::ReadableFile drawing(drawing_file);
  ZblReader drawing_reader;
  if (std::string why = read_through(drawing, drawing_reader); !why.empty()) {
    pair.drawing.fault = {ReadFault::Kind::drawing_unreadable, drawing_file, 0, std::move(why)};
    settled = true;
    return pair;
  }
  pair.drawing = drawing_reader.finish();
  if (pair.drawing.fault.happened()) {
    pair.drawing.fault.file = drawing_file;
    settled = drawing.still_named(drawing_file);
    return pair;
  }
  pair.grid_file = grid_file_for(drawing_file);
  if (pair.grid_file.empty()) {
    if (grid == GridFile::required) {
      pair.grid.fault = {ReadFault::Kind::grid_missing, pair_base(drawing_file) + ".grd", 0,
                         std::strerror(ENOENT)};
    }
    settled = drawing.still_named(drawing_file) && grid_file_for(drawing_file).empty();
    return pair;
  }
  dos::ReadableFile grid_file(pair.grid_file);
  GrdReader grid_reader(max_x, max_y);
  std::string why = read_through(grid_file, grid_reader);
  settled = drawing.still_named(drawing_file) &&
            (grid_file.is_open() ? grid_file.still_named(pair.grid_file)
                                 : grid_file_for(drawing_file) == pair.grid_file);
  if (!why.empty()) {
    pair.grid.fault = {ReadFault::Kind::grid_damaged, pair.grid_file, 0, std::move(why)};
    return pair;
  }
  pair.grid = grid_reader.finish();
  if (pair.grid.fault.happened()) {
    pair.grid.fault.file = pair.grid_file;
  }
  return pair;
}

}  // namespace

PairRead read_pair(const std::string& drawing_file, GridFile grid, int16_t max_x, int16_t max_y) {
  // A save replaces the drawing file and then the grid file: a reading that
  // ran beside one may hold one file of each save. It is made again until
  // no save can have come between, so the pair is the old one or the new.
  for (int reading = 1;; ++reading) {
    const dos::FolderReading folder(folder_of(drawing_file));
    bool settled = false;
    PairRead pair = read_once(drawing_file, grid, max_x, max_y, settled);
    if (settled && folder.undisturbed()) {
      return pair;
    }
    if (reading == kMostReadings) {
      PairRead unsettled;
      unsettled.drawing.fault = {ReadFault::Kind::drawing_unreadable, drawing_file, 0,
                                 "it was saved again each time it was read"};
      return unsettled;
    }
  }
}

void finish_pair_replacement(const std::string& base) {
  dos::finish_replacements({base + ".zbl", base + ".grd"});
}

}  // namespace drawing_files

}  // namespace zorbel
