// Drawings for other programs: Load's readers and zorbel-render's replay
// behind a C interface, so that the Python and JavaScript packages read and
// draw exactly as the editor does.
#include <zorbel/drawing.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/bgi/bgi.h"
#include "platform/bgi/host_hooks.h"
#include "platform/bgi/screen_access.h"
#include "render/drawing_render.h"
#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"
#include "zorblib/screen_size.h"

namespace {

using zorbel::comando_rec;

// The message in the caller's buffer; one that does not fit ends in "..."
// where it is cut, so that a cut is never taken for the whole.
void put_error(const std::string& text, char* error, int error_size) {
  if (error == nullptr || error_size <= 0) {
    return;
  }
  const std::size_t room = static_cast<std::size_t>(error_size - 1);
  constexpr std::string_view kCut = "...";
  std::string put = text;
  if (put.size() > room) {
    put.resize(room > kCut.size() ? room - kCut.size() : 0);
    put += kCut.substr(0, room - put.size());
  }
  std::memcpy(error, put.data(), put.size());
  error[put.size()] = '\0';
}

// The eight numbers of a record, between the editor's record and the public
// one (their kind and text fields differ in name and are copied apart).
template <class From, class To>
void copy_numbers(const From& from, To& to) {
  to.x1 = from.x1;
  to.x2 = from.x2;
  to.y1 = from.y1;
  to.y2 = from.y2;
  to.pangolo = from.pangolo;
  to.fangolo = from.fangolo;
  to.raggio = from.raggio;
  to.curv = from.curv;
}

void store(const std::vector<comando_rec>& records, int16_t range, int16_t approximation,
           zorbel_drawing* drawing) {
  std::memset(drawing, 0, sizeof *drawing);
  drawing->count = static_cast<int>(std::min<std::size_t>(records.size(), ZORBEL_RECORDS));
  drawing->range = range;
  drawing->approximation = approximation;
  for (int i = 0; i < drawing->count; ++i) {
    const comando_rec& from = records[static_cast<std::size_t>(i)];
    zorbel_record& to = drawing->records[i];
    copy_numbers(from, to);
    std::memcpy(to.kind, from.linea, sizeof to.kind);
    std::memcpy(to.text, from.text, sizeof to.text);
  }
}

constexpr int16_t kMaxX = bgi::kScreenWidth - 1;
constexpr int16_t kMaxY = bgi::kScreenHeight - 1;

}  // namespace

extern "C" {

int zorbel_read_drawing(const char* path, zorbel_drawing* drawing, char* error, int error_size) {
  if (path == nullptr || drawing == nullptr) {
    put_error("no drawing file named", error, error_size);
    return -1;
  }
  namespace files = zorbel::drawing_files;
  const files::PairRead pair = files::read_pair(path, files::GridFile::optional, kMaxX, kMaxY);
  if (const files::ReadFault& fault = pair.fault(); fault.happened()) {
    put_error(zorbel::drawing_files::fault_message(fault, path), error, error_size);
    return -1;
  }
  store(pair.drawing.records, pair.grid.range, pair.grid.approximation, drawing);
  return 0;
}

int zorbel_read_drawing_text(const char* zbl_text, const char* grd_text, const char* name,
                             zorbel_drawing* drawing, char* error, int error_size) {
  const std::string drawing_name = name != nullptr ? name : "drawing.zbl";
  if (zbl_text == nullptr || drawing == nullptr) {
    put_error(drawing_name + ": no text", error, error_size);
    return -1;
  }
  namespace files = zorbel::drawing_files;
  files::ZblReader drawing_scanner;
  drawing_scanner.take(zbl_text);
  const files::DrawingRead read = drawing_scanner.finish();
  if (read.fault.happened()) {
    put_error(zorbel::drawing_files::fault_message(read.fault, drawing_name), error, error_size);
    return -1;
  }
  files::GridRead grid;
  if (grd_text != nullptr) {
    files::GrdReader grid_scanner(kMaxX, kMaxY);
    grid_scanner.take(grd_text);
    grid = grid_scanner.finish();
    if (grid.fault.happened()) {
      put_error(
          zorbel::drawing_files::fault_message(grid.fault, files::pair_base(drawing_name) + ".grd"),
          error, error_size);
      return -1;
    }
  }
  store(read.records, grid.range, grid.approximation, drawing);
  return 0;
}

int zorbel_render_drawing(const zorbel_drawing* drawing, int with_grid, unsigned char* pixels) {
  if (drawing == nullptr) {
    return -1;
  }
  if (!bgi::graphics_active()) {
    zorbel::render::start_graphics();
  }
  zorbel::read_screen_size();
  zorbel::render::Drawing model;
  model.range = drawing->range;
  model.approximation = drawing->approximation;
  const int count = std::clamp(drawing->count, 0, ZORBEL_RECORDS);
  model.records.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const zorbel_record& from = drawing->records[i];
    comando_rec& to = model.records[static_cast<std::size_t>(i)];
    copy_numbers(from, to);
    std::memcpy(to.linea, from.kind, sizeof to.linea);
    std::memcpy(to.text, from.text, sizeof to.text);
  }
  zorbel::render::render_drawing(model, with_grid != 0);
  if (pixels != nullptr) {
    std::memcpy(pixels, bgi::screen_pixels(),
                static_cast<std::size_t>(ZORBEL_WIDTH) * ZORBEL_HEIGHT);
  }
  return 0;
}

}  // extern "C"
