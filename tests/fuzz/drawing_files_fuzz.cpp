// Fuzz target for the reader of a drawing and its grid file: no input may
// crash it, every fault names its file and a message box, and whatever it
// accepts must survive writing and reading again. The input is written as a
// drawing file, and as the grid file of an empty drawing.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"

using namespace zorbel;
using drawing_files::GridFile;
using drawing_files::PairRead;
using drawing_files::ReadFault;

namespace {

bool same(const comando_rec& a, const comando_rec& b) {
  return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2 && a.pangolo == b.pangolo &&
         a.fangolo == b.fangolo && a.raggio == b.raggio && a.curv == b.curv &&
         std::strcmp(a.linea, b.linea) == 0 && std::strcmp(a.text, b.text) == 0;
}

void check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// A folder of the run's own for the files each input is written to, removed
// when the run ends.
class Folder {
 public:
  Folder() {
    // Memory-backed where the system has it: a disk would make each input slow.
    const std::filesystem::path shm = "/dev/shm";
    const bool in_memory = std::filesystem::is_directory(shm) && ::access(shm.c_str(), W_OK) == 0;
    path_ = ((in_memory ? shm : std::filesystem::temp_directory_path()) / "zorbel-fuzz-XXXXXX")
                .string();
    check(mkdtemp(path_.data()) != nullptr);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& folder() {
  static const Folder made;
  return made.path();
}

std::string put(const char* name, std::string_view bytes) {
  const std::string path = folder() + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  check(file != nullptr);
  check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  check(std::fclose(file) == 0);
  return path;
}

PairRead read(const std::string& drawing, GridFile grid) {
  return drawing_files::read_pair(drawing, grid, 639, 479);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The input as a drawing without a grid file.
  const std::string drawing_file = put("input.zbl", bytes);
  const PairRead drawing = read(drawing_file, GridFile::optional);
  const ReadFault& fault = drawing.fault();
  check(drawing.drawing.records.size() <= static_cast<size_t>(kRecordCount));
  if (!fault.happened()) {
    for (const comando_rec& r : drawing.drawing.records) {
      check(std::strlen(r.linea) > 0 && std::strlen(r.linea) < sizeof r.linea);
      check(std::strlen(r.text) > 0 && std::strlen(r.text) < sizeof r.text);
    }
    const int count = static_cast<int>(drawing.drawing.records.size());
    const PairRead again =
        read(put("again.zbl", drawing_files::zbl_text(drawing.drawing.records.data(), count)),
             GridFile::optional);
    check(!again.fault().happened() &&
          again.drawing.records.size() == drawing.drawing.records.size());
    for (size_t k = 0; k < drawing.drawing.records.size(); ++k) {
      check(same(again.drawing.records[k], drawing.drawing.records[k]));
    }
    const ReadFault missing = read(drawing_file, GridFile::required).fault();
    check(missing.kind == ReadFault::Kind::grid_missing &&
          drawing_files::message_for(missing) == 8);
  } else {
    check(fault.kind == ReadFault::Kind::drawing_damaged && fault.file == drawing_file &&
          fault.line >= 1 && !fault.why.empty() && drawing_files::message_for(fault) == 2);
    check(drawing.drawing.records.empty());
  }

  // The same text in pieces cut at places the input picks reads the same (a
  // bad word is shown only as far as its piece holds it).
  drawing_files::ZblReader pieces;
  size_t at = 0;
  for (size_t k = 0; at < bytes.size(); ++k) {
    const size_t length = 1 + (k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0);
    if (!pieces.take(bytes.substr(at, length))) {
      break;
    }
    at += length;
  }
  const drawing_files::DrawingRead read_in_pieces = pieces.finish();
  check(read_in_pieces.fault.kind == fault.kind && read_in_pieces.fault.line == fault.line &&
        read_in_pieces.more_than_table == drawing.drawing.more_than_table &&
        read_in_pieces.records.size() == drawing.drawing.records.size());
  for (size_t k = 0; k < drawing.drawing.records.size(); ++k) {
    check(same(read_in_pieces.records[k], drawing.drawing.records[k]));
  }

  // The input as the grid file of an empty drawing.
  const std::string empty_drawing = put("grid.zbl", "");
  const std::string grid_file = put("grid.grd", bytes);
  const PairRead grid = read(empty_drawing, GridFile::required);
  check(grid.grid_file == grid_file);
  if (!grid.fault().happened()) {
    check(drawing_files::grid_allowed(grid.grid.range, grid.grid.approximation, 639, 479));
    put("grid.grd", drawing_files::grd_text(grid.grid.range, grid.grid.approximation));
    const PairRead again = read(empty_drawing, GridFile::required);
    check(!again.fault().happened() && again.grid.range == grid.grid.range &&
          again.grid.approximation == grid.grid.approximation);
  } else {
    const ReadFault& refused = grid.fault();
    check(refused.kind == ReadFault::Kind::grid_damaged && refused.file == grid_file &&
          refused.line >= 1 && !refused.why.empty() && drawing_files::message_for(refused) == 8);
  }
  return 0;
}
