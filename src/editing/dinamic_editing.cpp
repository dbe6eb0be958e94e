#include "editing/dinamic_editing.h"

#include <cstdint>

#include "editing/bezier_curves.h"
#include "editing/hand_lines.h"
#include "editing/text_objects.h"
#include "platform/bgi/bgi.h"
#include "vector/bars.h"
#include "vector/circles.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

using EditRoutine = void (*)(int16_t opt, int16_t pos);
constexpr int16_t kEditMode = 1;

struct EditableKind {
  char kind;
  EditRoutine edit;
};

// The kinds that Dinamic editing hands to their drawing routine; every other
// kind (arcs, pie slices, line-to and point-to records) is not editable.
// clang-format off
constexpr EditableKind kEditableKinds[] = {
    {'X', CURVA},        // Bezier curve
    {'c', cerchio},      // circle
    {'e', dis_ellisse},  // ellipse
    {'h', barra},        // bar
    {'l', libero},       // line, from Pointed Line or Hand line
    {'x', text},         // text
};
// clang-format on

EditRoutine edit_routine(char kind) {
  for (const EditableKind& k : kEditableKinds) {
    if (k.kind == kind) {
      return k.edit;
    }
  }
  return nullptr;
}

// A text's handle is at its centre, every other kind's at its first point.
void draw_record_handle(const comando_rec& r) {
  if (r.linea[0] == 'x') {
    draw_handle(r.x2, r.y2, kHandleColour);
  } else {
    draw_handle(r.x1, r.y1, kHandleColour);
  }
}

// The handles in table order up to the first fill; false when one was met.
bool draw_handles_before_any_fill() {
  for (int16_t k = 0; k < drawing.cont; ++k) {
    if (drawing.comando[k].linea[0] == 'w') {
      return false;
    }
    draw_record_handle(drawing.comando[k]);
  }
  return true;
}

void draw_every_handle() {
  for (int16_t k = 0; k < drawing.cont; ++k) {
    draw_record_handle(drawing.comando[k]);
  }
}

// The first record whose first or second point holds the cursor in its
// handle zone (whatever kind it is), or -1.
int16_t record_under_cursor() {
  for (int16_t k = 0; k < drawing.cont; ++k) {
    const comando_rec& r = drawing.comando[k];
    if (cursor_on_handle(r.x1, r.y1) || cursor_on_handle(r.x2, r.y2)) {
      return k;
    }
  }
  return -1;
}

void finish() {
  P_Close_Mouse();
  restore_schermo(ptr);
  if (drawing.flag == 1) {
    grids();
  }
  view();
}

}  // namespace

void editing() {
  if (drawing.bitwork != 0) {
    errore(kNotAllowed);
    return;
  }
  bgi::cleardevice();
  view();
  if (!draw_handles_before_any_fill()) {
    errore(kFilledImage);
    restore_schermo(ptr);
    return;
  }
  P_Mostra_Mouse();
  while (F_Right_Button() != 2) {
    if (F_Left_Button() != 1) {
      continue;
    }
    const int16_t chosen = record_under_cursor();
    if (chosen < 0) {
      continue;
    }
    const EditRoutine edit = edit_routine(drawing.comando[chosen].linea[0]);
    if (edit == nullptr) {
      errore(kNotEditable);
      P_Close_Mouse();
      return;
    }
    edit(kEditMode, chosen);
    draw_every_handle();
    // The edit routine ends with a mouse reset, which hides the cursor.
    P_Mostra_Mouse();
  }
  finish();
}

}  // namespace zorbel
