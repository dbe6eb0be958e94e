#include "vector/handles.h"

#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"
#include "vector/grid.h"
#include "vector/renderer.h"
#include "vector/settings.h"
#include "vector/undo_point.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/messages.h"
#include "zorblib/mouse.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kMenuBarBottom = 16;
constexpr int16_t kStatusBarMargin = 20;

void draw_all_handles(const HandleFigure& f, int16_t colour) {
  if (f.shaping == Shaping::pointer) {
    return;
  }
  for (int k = 0; k < f.count; ++k) {
    draw_handle(f.point[k].x, f.point[k].y, colour);
  }
}

// Removes the previous frame: the clean screen back with fast design on,
// otherwise the figure and its handles drawn over in colour 0.
void erase_frame(const HandleFigure& f) {
  if (settings.fast == 1) {
    restore_schermo(ptr);
    return;
  }
  bgi::setcolor(0);
  f.draw(f, 0);
  draw_all_handles(f, 0);
}

void draw_frame(const HandleFigure& f) {
  draw_all_handles(f, kHandleColour);
  const int top = bgi::getmaxcolor();
  bgi::setcolor(top);
  f.draw(f, top);
}

void drag(HandleFigure& f, int k) {
  const HandleRule& rule = f.rule[k];
  P_Nascondi_Mouse();
  if (rule.grab != nullptr) {
    rule.grab(f);
  }
  while (F_Right_Button() != 2) {
    int16_t mx;
    int16_t my;
    if (rule.follow == Follow::y) {
      my = F_Y_Mouse();
      if (my == f.point[k].y) {
        continue;
      }
      mx = F_X_Mouse();
    } else {
      mx = F_X_Mouse();
      if (mx == f.point[k].x) {
        continue;
      }
      my = F_Y_Mouse();
    }
    erase_frame(f);
    if (rule.step != nullptr) {
      rule.step(f, mx, my);
    }
    draw_frame(f);
  }
  if (rule.release != nullptr) {
    rule.release(f);
  }
}

void confirm(HandleFigure& f, bool editing) {
  P_Close_Mouse();
  comando_rec& target = *f.target;
  if (!editing) {
    target.linea[0] = f.kind;  // a new record: the figure's kind
  }
  f.store(f, target);
  if (editing) {
    bgi::cleardevice();
    view();
  } else {
    restore_schermo(ptr);
  }
  mark_undo_point();
  bgi::setcolor(bgi::getmaxcolor());
  if (f.final_draw != nullptr) {
    f.final_draw(target);
  } else {
    draw_record_as(target, f.kind);
  }
  if (!editing) {
    ++drawing.cont;
  }
  // An extended key comes as 0 and its scan code: both are read, or the
  // scan code would confirm the next figure before it could be shaped.
  if (f.shaping == Shaping::handles && dos::getch() == 0) {
    dos::getch();
  }
  salva_schermo(ptr);
}

// The main loop of squares grabbed with the left button, until a key.
void shape_by_handles(HandleFigure& f) {
  const int colour = bgi::getcolor();
  (f.first_draw != nullptr ? f.first_draw : f.draw)(f, colour);
  draw_all_handles(f, kHandleColour);

  for (;;) {
    P_Mostra_Mouse();
    if (f.each_pass != nullptr) {
      f.each_pass(f);
    }
    if (dos::kbhit()) {
      break;
    }
    if (F_Left_Button() == 1) {
      for (int k = 0; k < f.count; ++k) {
        if (cursor_on_handle(f.point[k].x, f.point[k].y)) {
          drag(f, k);
        }
      }
    }
  }
}

}  // namespace

bool refused_with_grid() {
  if (drawing.flag == 1 && settings.fast == 0) {
    errore(kOnlyWithoutGrid);
    return true;
  }
  return false;
}

void draw_handle(int16_t hx, int16_t hy, int16_t colour) {
  box(static_cast<int16_t>(hx - kHandleSize), static_cast<int16_t>(hy - kHandleSize),
      static_cast<int16_t>(hx + kHandleSize), static_cast<int16_t>(hy + kHandleSize), colour);
}

bool cursor_on_handle(int16_t hx, int16_t hy) {
  return hx - kHandleSize < F_X_Mouse() && F_X_Mouse() < hx + kHandleSize &&
         hy - kHandleSize < F_Y_Mouse() && F_Y_Mouse() < hy + kHandleSize;
}

void confine_to_drawing_area() {
  P_Window_Mouse(0, kMenuBarBottom, maxx, static_cast<int16_t>(maxy - kStatusBarMargin));
}

void confine_to_drawing_area(HandleFigure&) {
  confine_to_drawing_area();
}

bool run_handles(HandleFigure& f, int16_t opt, int16_t pos) {
  if (refused_with_grid()) {
    return false;
  }
  f.target = opt == 1 ? &drawing.comando[pos] : &drawing.comando[drawing.cont];
  if (f.prepare != nullptr) {
    f.prepare(f);
  }
  if (f.shaping == Shaping::pointer) {
    // Shown and hidden at once: the figure itself is the pointer.
    P_Open_Mouse();
    drag(f, 0);
  } else {
    shape_by_handles(f);
  }
  confirm(f, opt == 1);
  return true;
}

}  // namespace zorbel
