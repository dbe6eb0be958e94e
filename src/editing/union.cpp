#include "editing/union.h"

#include <optional>
#include <string>

#include "editing/save_load.h"
#include "platform/bgi/bgi.h"
#include "platform/dos/files.h"
#include "vector/drawing_pair.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/file_names.h"
#include "zorblib/input.h"
#include "zorblib/messages.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kCannotUnite = kFileOrGridRefused;
constexpr int16_t kFullMessage = kTableFullMessage;

// BASE.zbl and BASE.grd read and checked as Load checks them (an interrupted
// save of the pair finished first); nothing when either is missing, cannot be
// read or is damaged.
std::optional<drawing_files::PairRead> read_stored(const std::string& base) {
  if (base.empty()) {
    return std::nullopt;
  }
  drawing_files::finish_pair_replacement(base);
  const std::optional<std::string> drawing_name = dos::existing_name(base + ".zbl");
  // A missing drawing is read all the same, for the fault that names it.
  drawing_files::PairRead stored = drawing_files::read_pair(
      drawing_name ? *drawing_name : base + ".zbl", drawing_files::GridFile::required, maxx, maxy);
  if (stored.fault().happened()) {
    say_file_fault(stored.fault());
    return std::nullopt;
  }
  return stored;
}

bool fits_table(const drawing_files::PairRead& first, const drawing_files::PairRead& second) {
  return !first.drawing.more_than_table && !second.drawing.more_than_table &&
         first.drawing.records.size() + second.drawing.records.size() <=
             static_cast<size_t>(kRecordCount);
}

}  // namespace

void unione() {
  porta(500, 60);
  bgi::setcolor(3);
  bgi::outtextxy(2, 40, "Allert. Object must have");
  bgi::outtextxy(2, 50, "the same grid");
  bgi::outtextxy(2, 10, "Insert name of file 1:");
  vtemp1 = input(300, 10);
  const std::string filo1 = first_word_of(vtemp1);
  bgi::outtextxy(2, 20, "Insert name of file 2:");
  vtemp1 = input(300, 20);
  const std::string altro = first_word_of(vtemp1);
  restore_schermo(ptr);
  salva_schermo(ptr);
  for (const std::string& name : {filo1, altro}) {
    if (const int16_t refusal = base_name_refusal(name.c_str()); refusal != 0) {
      errore(refusal);
      return;
    }
  }

  porta(400, 30);
  bgi::setcolor(3);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(5, 10, "LOADING OBJECT");
  const std::optional<drawing_files::PairRead> first = read_stored(filo1);
  const std::optional<drawing_files::PairRead> second = read_stored(altro);
  // Only the grid levels must agree; the second file's approximation is kept.
  if (!first || !second || first->grid.range != second->grid.range) {
    errore(kCannotUnite);
    return;
  }
  if (!fits_table(*first, *second)) {
    errore(kFullMessage);
    return;
  }

  drawing.gridx = first->grid.range;
  drawing.approx = second->grid.approximation;
  drawing.cont = 0;
  for (const drawing_files::PairRead* stored : {&*first, &*second}) {
    for (const comando_rec& record : stored->drawing.records) {
      drawing.comando[drawing.cont++] = record;
    }
  }

  show_drawing_afresh();
}

}  // namespace zorbel
