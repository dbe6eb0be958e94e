#include "editing/save_load.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/bgi/bgi.h"
#include "platform/bgi/settings_saver.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"
#include "vector/drawing.h"
#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/renderer.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"
#include "zorblib/input.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

// The existing file that `name` stands for without regard to case, else `name`.
std::string target_name(const std::string& name) {
  const std::optional<std::string> existing = dos::existing_name(name);
  return existing ? *existing : name;
}

// The first blank-delimited word of an answer, as "%s" scans it.
std::optional<std::string> first_word(const char* answer) {
  char word[kInputCapacity + 1];
  if (answer == nullptr || std::sscanf(answer, "%100s", word) != 1) {
    return std::nullopt;
  }
  return std::string(word);
}

int table_count() {
  return drawing.cont < 0 ? 0 : (drawing.cont > kRecordCount ? kRecordCount : drawing.cont);
}

}  // namespace

bool write_drawing_files(const std::string& base, const std::string& zbl_text,
                         const std::string& grd_text) {
  // An interrupted earlier save of this pair is finished first: it decides
  // which files exist, and so the names that are replaced.
  drawing_files::finish_pair_replacement(base);
  return dos::replace_files(
      {{target_name(base + ".zbl"), zbl_text}, {target_name(base + ".grd"), grd_text}});
}

bool save_drawing_as(const std::string& base) {
  return write_drawing_files(base, drawing_files::zbl_text(drawing.comando, table_count()),
                             drawing_files::grd_text(drawing.gridx, drawing.approx));
}

void say_file_fault(const drawing_files::ReadFault& fault) {
  std::fprintf(stderr, "zorbel: %s\n", drawing_files::fault_message(fault).c_str());
}

void say_save_failed(const std::string& base, int why) {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::fprintf(stderr, "zorbel: cannot save %s.zbl in %s: %s\n", base.c_str(),
               error ? "." : here.c_str(), std::strerror(why));
}

void save_as_command() {
  salva_schermo(ptr);
  prompt_bar_open();
  prompt_bar_show("INSERT FILE NAME (WITHOUT EXTENSION): ");
  vtemp1 = input(400, 450);
  if (const std::optional<std::string> word = first_word(vtemp1)) {
    std::snprintf(current_file.file, sizeof current_file.file, "%s", word->c_str());
  }
  restore_schermo(ptr);
  salva_schermo(ptr);
  if (const int16_t refusal = base_name_refusal(current_file.file); refusal != 0) {
    errore(refusal);
    return;
  }
  if (!save_drawing_as(current_file.file)) {
    say_save_failed(current_file.file, errno);
    errore(kFileNotFound);
    return;
  }
  restore_schermo(ptr);
  salva_schermo(ptr);
}

void show_drawing_afresh() {
  restore_schermo(ptr);
  grids();
  bgi::setcolor(bgi::getmaxcolor());
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  view();
  salva_schermo(ptr);
}

void load_drawing_file(const std::string& name) {
  restore_schermo(ptr);
  porta(400, 30);
  bgi::setcolor(3);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(5, 10, "LOADING VECTORS");

  drawing_files::finish_pair_replacement(drawing_files::pair_base(name));
  const drawing_files::PairRead pair =
      drawing_files::read_pair(name, drawing_files::GridFile::optional, maxx, maxy);
  if (pair.fault().happened()) {
    say_file_fault(pair.fault());
    errore(drawing_files::message_for(pair.fault()));
    return;
  }
  const drawing_files::DrawingRead& read = pair.drawing;
  for (size_t k = 0; k < read.records.size(); ++k) {
    drawing.comando[k] = read.records[k];
  }
  drawing.cont = static_cast<int16_t>(read.records.size());
  drawing.gridx = pair.grid.range;
  drawing.approx = pair.grid.approximation;
  drawing.bitwork = 0;

  show_drawing_afresh();
  if (read.more_than_table) {
    // The message box writes in the justification it finds.
    const bgi::SettingsSaver kept(bgi::kJustification);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    errore(kTableFullMessage);
  }
}

void load_command(int16_t picker_x, int16_t picker_y) {
  salva_schermo(ptr);
  mark_undo_point();
  const int16_t row = file_picker("*.zbl", picker_x, picker_y);
  if (row == kNothingChosen) {
    restore_schermo(ptr);
    return;
  }
  load_drawing_file(picked_file(row));
}

void open_drawing(const std::string& name) {
  salva_schermo(ptr);
  mark_undo_point();
  load_drawing_file(name);
}

}  // namespace zorbel
