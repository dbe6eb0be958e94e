#include "vector/drawing_pair.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/dos/file_reading.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"

namespace zorbel {

namespace drawing_files {

namespace {

bool has_drawing_extension(const std::string& name) {
  if (name.size() < 4) {
    return false;
  }
  const char* ext = name.c_str() + name.size() - 4;
  return ext[0] == '.' && (ext[1] | 0x20) == 'z' && (ext[2] | 0x20) == 'b' &&
         (ext[3] | 0x20) == 'l';
}

// Why a file could not be read, in the words of the system where it has them.
std::string unreadable_because(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    return std::strerror(errno);
  }
  if (S_ISDIR(info.st_mode)) {
    return std::strerror(EISDIR);
  }
  return "it cannot be read";
}

}  // namespace

std::string pair_base(const std::string& drawing_file) {
  return has_drawing_extension(drawing_file) ? drawing_file.substr(0, drawing_file.size() - 4)
                                             : drawing_file;
}

std::string grid_file_for(const std::string& drawing_file) {
  const std::optional<std::string> found = dos::existing_name(pair_base(drawing_file) + ".grd");
  return found ? *found : std::string();
}

namespace {

// Hands the file to the reader; "" when it was read, else why not.
template <typename Reader>
std::string read_through(const std::string& path, Reader& reader) {
  const dos::ReadEnd end =
      dos::read_file_pieces(path, [&reader](std::string_view piece) { return reader.take(piece); });
  switch (end) {
    case dos::ReadEnd::end_of_file:
    case dos::ReadEnd::stopped:
      return {};
    case dos::ReadEnd::not_opened:
      return unreadable_because(path);
    case dos::ReadEnd::failed:
      break;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return std::strerror(EISDIR);
  }
  return "a read failed before its end";
}

}  // namespace

PairRead read_pair(const std::string& drawing_file, GridFile grid, int16_t max_x, int16_t max_y) {
  PairRead pair;
  ZblReader drawing_reader;
  if (std::string why = read_through(drawing_file, drawing_reader); !why.empty()) {
    pair.drawing.fault = {ReadFault::Kind::drawing_unreadable, drawing_file, 0, std::move(why)};
    return pair;
  }
  pair.drawing = drawing_reader.finish();
  if (pair.drawing.fault.happened()) {
    pair.drawing.fault.file = drawing_file;
    return pair;
  }
  pair.grid_file = grid_file_for(drawing_file);
  if (pair.grid_file.empty()) {
    if (grid == GridFile::required) {
      pair.grid.fault = {ReadFault::Kind::grid_missing, pair_base(drawing_file) + ".grd", 0,
                         std::strerror(ENOENT)};
    }
    return pair;
  }
  GrdReader grid_reader(max_x, max_y);
  if (std::string why = read_through(pair.grid_file, grid_reader); !why.empty()) {
    pair.grid.fault = {ReadFault::Kind::grid_damaged, pair.grid_file, 0, std::move(why)};
    return pair;
  }
  pair.grid = grid_reader.finish();
  if (pair.grid.fault.happened()) {
    pair.grid.fault.file = pair.grid_file;
  }
  return pair;
}

void finish_pair_replacement(const std::string& base) {
  dos::finish_replacements({base + ".zbl", base + ".grd"});
}

}  // namespace drawing_files

}  // namespace zorbel
