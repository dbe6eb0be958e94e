#include "shell/dispatcher.h"

#include "platform/bgi/bgi.h"
#include "platform/dos/close_request.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/settings.h"
#include "zorblib/backing_store.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"
#include "zorblib/pres_key.h"
#include "zorblib/yes_no_box.h"

namespace zorbel {

namespace {

constexpr int16_t kQuitCode = 21;

// The message a guard refuses with, or 0 when the command may run.
int16_t refusal(Guard guard) {
  switch (guard) {
    case Guard::no_raster_work:
      return drawing.bitwork != 0 ? kNotAllowed : 0;
    case Guard::grid_hidden:
      return drawing.flag == 1 ? kOnlyWithoutGrid : 0;
    case Guard::grid_on_allowed:
      return drawing.flag == 0 && drawing.bitwork != 0 ? kNotAllowed : 0;
    case Guard::table_has_room:
      return drawing.cont >= kTableFull ? kTableFullMessage : 0;
    case Guard::none:
      break;
  }
  return 0;
}

void blank_status_area() {
  bgi::setcolor(0);
  bgi::setfillstyle(bgi::EMPTY_FILL, 0);
  bgi::bar3d(0, 459, 639, 479, 0, 0);
  bgi::setcolor(bgi::getmaxcolor());
}

void closing_step(Closing after) {
  switch (after) {
    case Closing::restore:
      restore_schermo(ptr);
      break;
    case Closing::save:
      salva_schermo(ptr);
      break;
    case Closing::restore_and_save:
      restore_schermo(ptr);
      salva_schermo(ptr);
      break;
    case Closing::none:
      break;
  }
}

// The Quit box, with its "N" and "Y" buttons.
void draw_confirmation_box() {
  draw_yes_no_box("Allert: There are some data in memory", "Are you sure?", "N", "Y");
}

[[noreturn]] void leave() {
  bgi::restorecrtmode();
  release_backing_stores();
  leave_program(0);
}

void cancel_box() {
  restore_schermo(ptr);
  salva_schermo(ptr);
}

// The steps before a command's routine: the clean screen back, the status area
// blanked, the action character, the guard. False when the guard refused the
// command (its message has been shown).
bool begin_command(const CommandRow& row) {
  restore_schermo(ptr);
  blank_status_area();
  command_loop.temp4 = row.action;
  if (const int16_t message = refusal(row.guard); message != 0) {
    errore(message);
    return false;
  }
  return true;
}

}  // namespace

const CommandRow& command_row(int16_t code) {
  const CommandRow* nothing = nullptr;
  for (int k = 0; k < command_table_size; ++k) {
    if (command_table[k].code == code) {
      return command_table[k];
    }
    if (command_table[k].code == kNoHit) {
      nothing = &command_table[k];
    }
  }
  return *nothing;
}

void dispatch(int16_t code) {
  const CommandRow& row = command_row(code);
  if (!begin_command(row)) {
    return;
  }
  if (row.routine != nullptr) {
    row.routine();
  }
  closing_step(row.after);
}

void quit_command() {
  if (drawing.cont != 0) {
    draw_confirmation_box();
    if (wait_box_button() == BoxButton::left) {
      cancel_box();
      return;
    }
  }
  leave();
}

bool drawing_at_stake() {
  return holds_unsaved_work(drawing);
}

void close_request_command() {
  dos::clear_close_request();
  // A close acts as choosing Quit: the same steps and the same text placing
  // as a click on the item, whatever the loop or the last command left set.
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  begin_command(command_row(kQuitCode));
  if (drawing_at_stake()) {
    draw_confirmation_box();
    if (wait_box_button() != BoxButton::right) {
      cancel_box();
      return;
    }
  }
  leave();
}

void fast_menu_switch() {
  if (command_loop.velox == 1) {
    bgi::setcolor(0);
    bgi::setfillstyle(bgi::EMPTY_FILL, 0);
    bgi::bar3d(620, 42, 639, 400, 0, 0);
    bgi::setcolor(bgi::getmaxcolor());
    command_loop.velox = 0;
  } else {
    command_loop.velox = 1;
  }
}

void fast_design_switch() {
  settings.fast = settings.fast == 1 ? 0 : 1;
}

void info_command() {
  salva_schermo(ptr);
  info();
  Pres_Key();
}

}  // namespace zorbel
