// Fuzz target for the drawing and grid file readers: no input may crash them,
// and whatever a reader accepts must survive writing and reading again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "vector/drawing_files.h"

using namespace zorbel;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const drawing_files::DrawingRead drawing = drawing_files::read_zbl(bytes);
  check(drawing.records.size() <= static_cast<size_t>(kRecordCount));
  if (drawing.problem == drawing_files::Problem::none) {
    for (const comando_rec& r : drawing.records) {
      check(std::strlen(r.linea) > 0 && std::strlen(r.linea) < sizeof r.linea);
      check(std::strlen(r.text) > 0 && std::strlen(r.text) < sizeof r.text);
    }
    const int count = static_cast<int>(drawing.records.size());
    const drawing_files::DrawingRead again =
        drawing_files::read_zbl(drawing_files::zbl_text(drawing.records.data(), count));
    check(again.problem == drawing_files::Problem::none &&
          again.records.size() == drawing.records.size());
    for (size_t k = 0; k < drawing.records.size(); ++k) {
      check(same(again.records[k], drawing.records[k]));
    }
  } else {
    check(drawing.records.empty());
  }

  // The same text in pieces cut at places the input picks reads the same.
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
  check(read_in_pieces.problem == drawing.problem &&
        read_in_pieces.more_than_table == drawing.more_than_table &&
        read_in_pieces.records.size() == drawing.records.size());
  for (size_t k = 0; k < drawing.records.size(); ++k) {
    check(same(read_in_pieces.records[k], drawing.records[k]));
  }

  const drawing_files::GridRead grid = drawing_files::read_grd(bytes, 639, 479);
  if (grid.problem == drawing_files::Problem::none) {
    check(drawing_files::grid_allowed(grid.range, grid.approximation, 639, 479));
    const drawing_files::GridRead again =
        drawing_files::read_grd(drawing_files::grd_text(grid.range, grid.approximation), 639, 479);
    check(again.problem == drawing_files::Problem::none && again.range == grid.range &&
          again.approximation == grid.approximation);
  }
  return 0;
}
