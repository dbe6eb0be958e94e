// Fuzz target for the readers of a drawing and its grid file: no input may
// crash them, every fault names its line and a message box, and whatever they
// accept must survive writing and reading again. The input is read in memory
// as a drawing (whole and in pieces) and as a grid file; one input in eight
// also through the pair reader, from a file in memory beside a grid file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"

using namespace zorbel;
using drawing_files::DrawingRead;
using drawing_files::GridFile;
using drawing_files::GridRead;
using drawing_files::PairRead;
using drawing_files::ReadFault;

using fuzz::check;

namespace {

ZORBEL_FUZZ_CHECKER bool same(const comando_rec& a, const comando_rec& b) {
  return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2 && a.pangolo == b.pangolo &&
         a.fangolo == b.fangolo && a.raggio == b.raggio && a.curv == b.curv &&
         std::strcmp(a.linea, b.linea) == 0 && std::strcmp(a.text, b.text) == 0;
}

// The text read by the drawing reader in pieces cut at places the text picks.
DrawingRead read_in_pieces(std::string_view bytes) {
  drawing_files::ZblReader pieces;
  size_t at = 0;
  for (size_t k = 0; at < bytes.size(); ++k) {
    const size_t length = 1 + (k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0);
    if (!pieces.take(bytes.substr(at, length))) {
      break;
    }
    at += length;
  }
  return pieces.finish();
}

template <typename Reader, typename... Arguments>
auto read_whole(std::string_view bytes, Arguments... arguments) {
  Reader reader(arguments...);
  reader.take(bytes);
  return reader.finish();
}

ZORBEL_FUZZ_CHECKER bool same_records(const std::vector<comando_rec>& a,
                                      const std::vector<comando_rec>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t k = 0; k < a.size(); ++k) {
    if (!same(a[k], b[k])) {
      return false;
    }
  }
  return true;
}

std::string put(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  check(file != nullptr);
  check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  check(std::fclose(file) == 0);
  return path;
}

// The folder the pair reader reads the input from, beside a grid file.
const std::string& pair_folder() {
  static const std::string folder = [] {
    const std::string& made = fuzz::ram_folder();
    put(made + "/input.grd", "10\r\n2\r\n");
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The input as a drawing.
  const DrawingRead drawing = read_whole<drawing_files::ZblReader>(bytes);
  const ReadFault& fault = drawing.fault;
  check(drawing.records.size() <= static_cast<size_t>(kRecordCount));
  if (!fault.happened()) {
    for (const comando_rec& r : drawing.records) {
      check(std::strlen(r.linea) > 0 && std::strlen(r.linea) < sizeof r.linea);
      check(std::strlen(r.text) > 0 && std::strlen(r.text) < sizeof r.text);
    }
    const int count = static_cast<int>(drawing.records.size());
    const DrawingRead again = read_whole<drawing_files::ZblReader>(
        drawing_files::zbl_text(drawing.records.data(), count));
    check(!again.fault.happened() && same_records(again.records, drawing.records));
  } else {
    check(fault.kind == ReadFault::Kind::drawing_damaged && fault.line >= 1 && !fault.why.empty() &&
          drawing_files::message_for(fault) == 2);
    check(drawing.records.empty());
  }

  // The same text in pieces cut at places the input picks reads the same (a
  // bad word is shown only as far as its piece holds it).
  const DrawingRead pieces = read_in_pieces(bytes);
  check(pieces.fault.kind == fault.kind && pieces.fault.line == fault.line &&
        pieces.more_than_table == drawing.more_than_table &&
        same_records(pieces.records, drawing.records));

  // The input as a grid file.
  const GridRead grid = read_whole<drawing_files::GrdReader>(bytes, int16_t{639}, int16_t{479});
  if (!grid.fault.happened()) {
    check(drawing_files::grid_allowed(grid.range, grid.approximation, 639, 479));
    const GridRead again = read_whole<drawing_files::GrdReader>(
        drawing_files::grd_text(grid.range, grid.approximation), int16_t{639}, int16_t{479});
    check(!again.fault.happened() && again.range == grid.range &&
          again.approximation == grid.approximation);
  } else {
    check(grid.fault.kind == ReadFault::Kind::grid_damaged && grid.fault.line >= 1 &&
          !grid.fault.why.empty() && drawing_files::message_for(grid.fault) == 8);
  }

  // The pair reader on the input as a drawing file beside its grid file: the
  // same drawing, its faults named after the file. It reads through the same
  // scanners: one input in eight is enough for what it adds, the file calls,
  // which cost more than all the rest.
  if (size % 8 != 0) {
    return 0;
  }
  const std::string drawing_file = put(pair_folder() + "/input.zbl", bytes);
  const PairRead pair = drawing_files::read_pair(drawing_file, GridFile::required, 639, 479);
  check(pair.drawing.fault.kind == fault.kind && pair.drawing.fault.line == fault.line &&
        same_records(pair.drawing.records, drawing.records));
  if (fault.happened()) {
    check(pair.fault().file == drawing_file);
  } else {
    check(!pair.fault().happened() && pair.grid.range == 10 && pair.grid.approximation == 2);
  }
  return 0;
}
