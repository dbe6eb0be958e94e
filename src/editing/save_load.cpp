#include "editing/save_load.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "editing/file_picker.h"
#include "platform/bgi/bgi.h"
#include "platform/bgi/settings_saver.h"
#include "platform/dos/file_replace.h"
#include "platform/dos/files.h"
#include "vector/bitwork.h"
#include "vector/drawing_files.h"
#include "vector/drawing_pair.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/prompt_bar.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/input.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int kMaxBaseName = 8;

bool allowed_in_name(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
    return true;
  }
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != '\0';
}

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
  return cont < 0 ? 0 : (cont > kRecordCount ? kRecordCount : cont);
}

}  // namespace

bool plain_base_name(const char* name) {
  for (const char* c = name; *c != '\0'; ++c) {
    if (!allowed_in_name(static_cast<unsigned char>(*c))) {
      return false;
    }
  }
  return true;
}

int16_t base_name_refusal(const char* name) {
  if (std::strlen(name) > static_cast<size_t>(kMaxBaseName)) {
    return 5;
  }
  return plain_base_name(name) ? 0 : 2;
}

bool write_drawing_files(const std::string& base, const std::string& zbl_text,
                         const std::string& grd_text) {
  // An interrupted earlier save of this pair is finished first: it decides
  // which files exist, and so the names that are replaced.
  drawing_files::finish_pair_replacement(base);
  return dos::replace_files(
      {{target_name(base + ".zbl"), zbl_text}, {target_name(base + ".grd"), grd_text}});
}

void save_as_command() {
  salva_schermo(ptr);
  prompt_bar_open();
  prompt_bar_show("INSERT FILE NAME (WITHOUT EXTENSION): ");
  vtemp1 = input(400, 450);
  if (const std::optional<std::string> word = first_word(vtemp1)) {
    std::snprintf(file, sizeof file, "%s", word->c_str());
  }
  restore_schermo(ptr);
  salva_schermo(ptr);
  if (const int16_t refusal = base_name_refusal(file); refusal != 0) {
    errore(refusal);
    return;
  }
  if (!write_drawing_files(file, drawing_files::zbl_text(comando, table_count()),
                           drawing_files::grd_text(gridx, approx))) {
    errore(6);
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
    errore(drawing_files::message_for(pair.fault()));
    return;
  }
  const drawing_files::DrawingRead& drawing = pair.drawing;
  for (size_t k = 0; k < drawing.records.size(); ++k) {
    comando[k] = drawing.records[k];
  }
  cont = static_cast<int16_t>(drawing.records.size());
  gridx = pair.grid.range;
  approx = pair.grid.approximation;
  bitwork = 0;

  show_drawing_afresh();
  if (drawing.more_than_table) {
    // The message box writes in the justification it finds.
    const bgi::SettingsSaver kept(bgi::kJustification);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    errore(4);
  }
}

void load_command() {
  salva_schermo(ptr);
  salva_schermo(ptr1);
  const int16_t row = file_picker("*.zbl", imouse, jmouse);
  if (row == kNothingChosen) {
    restore_schermo(ptr);
    return;
  }
  load_drawing_file(picked_file(row));
}

void open_drawing(const std::string& name) {
  salva_schermo(ptr);
  salva_schermo(ptr1);
  load_drawing_file(name);
}

}  // namespace zorbel
