#include "shell/menus.h"

#include <cstdio>

#include "platform/bgi/bgi.h"
#include "platform/dos/close_request.h"
#include "platform/dos/speaker.h"
#include "shell/dispatcher.h"
#include "shell/menu_table.h"
#include "shell/stale_keys.h"
#include "shell/startup.h"
#include "vector/colour_state.h"
#include "vector/drawing.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/mouse.h"

namespace zorbel {

namespace {

// Strict bounds: low < v < high.
bool inside(int16_t v, int low, int high) {
  return v > low && v < high;
}

// Item k is hit for 30 + 15k < fy < 45 + 15k; -1 for none.
int item_index(int16_t fy, int items) {
  for (int k = 0; k < items; ++k) {
    if (inside(fy, kMenuItemTop + kMenuItemStep * k, kMenuItemTop + kMenuItemStep * (k + 1))) {
      return k;
    }
  }
  return -1;
}

int16_t item_code(int16_t fx, int16_t fy, const MenuTitle& menu) {
  if (!inside(fx, menu.item_left, menu.item_right)) {
    return kNoHit;
  }
  const int k = item_index(fy, menu.item_count);
  return k < 0 ? kNoHit : menu.items[k].code;
}

void write_number(int px, int py, int value) {
  char conv[10];  // itoa in base 10
  std::snprintf(conv, sizeof conv, "%d", value);
  bgi::outtextxy(px, py, conv);
}

// The status bar's values are written at y 469 in the 8 x 8 font. Writing the
// old value or "888" in black does not cover every pixel of other digits, so
// each value's field is cleared to black first: from its x to the end of the
// field (the next label or the frame), over the eight rows of the text.
constexpr int kValueTop = 469;
constexpr int kValueBottom = kValueTop + 7;

void clear_field(int left, int right) {
  bgi::setfillstyle(bgi::SOLID_FILL, 0);
  bgi::bar(left, kValueTop, right, kValueBottom);
}

void write_labels(const MenuTitle& menu) {
  for (int k = 0; k < menu.item_count; ++k) {
    const MenuItem& item = menu.items[k];
    bgi::outtextxy(menu.item_left, kMenuItemTop + kMenuItemStep * k,
                   item.label_now != nullptr ? item.label_now() : item.label);
  }
}

// Waits for the left button; false when a close request came first.
bool wait_left_button() {
  for (;;) {
    if (dos::close_requested()) {
      return false;
    }
    if (F_Left_Button() == 1) {
      return true;
    }
  }
}

}  // namespace

int16_t rango5(int16_t fx, int16_t fy) {
  if (inside(fy, 0, 15)) {
    for (int k = 0; k < kMenuCount; ++k) {
      if (inside(fx, menu_titles[k].hit_left, menu_titles[k].hit_right)) {
        return static_cast<int16_t>(k + 1);
      }
    }
  }
  if (command_loop.velox == 1 && inside(fx, 620, 632)) {
    for (int k = 0; k < 8; ++k) {
      if (inside(fy, 42 + 22 * k, 62 + 22 * k)) {
        return static_cast<int16_t>(91 + k);
      }
    }
    if (inside(fy, 220, 380))
      return 99;
  }
  return kNoHit;
}

int16_t rango1(int16_t fx, int16_t fy) {
  return item_code(fx, fy, menu_titles[0]);
}
int16_t rango2(int16_t fx, int16_t fy) {
  return item_code(fx, fy, menu_titles[1]);
}
int16_t rango3(int16_t fx, int16_t fy) {
  return item_code(fx, fy, menu_titles[2]);
}
int16_t rango4(int16_t fx, int16_t fy) {
  return item_code(fx, fy, menu_titles[3]);
}
int16_t rango6(int16_t fx, int16_t fy) {
  return item_code(fx, fy, menu_titles[4]);
}

int16_t fast_menu_code(int16_t menu_number) {
  static constexpr int16_t kCodes[] = {26, 5, 10, 6, 1, 7, 8, 59, 61};
  if (menu_number < 91 || menu_number > 99) {
    return kNoHit;
  }
  return kCodes[menu_number - 91];
}

void draw_status_bar() {
  box(10, 460, 140, 479, 4);
  box(145, 460, 298, 479, 4);
  box(305, 460, 420, 479, 4);
  box(426, 460, 555, 479, 4);
  box(565, 460, 639, 479, 4);
  const int top = bgi::getmaxcolor();
  bgi::setcolor(15);
  bgi::outtextxy(20, 469, "COLOR:");
  bgi::setfillstyle(bgi::SOLID_FILL, settings.colore);
  bgi::bar3d(90, 461, 139, 477, 0, 1);

  bgi::outtextxy(150, 469, "OBJECT NUMBER:");
  clear_field(270, 297);
  bgi::setcolor(top);
  write_number(270, 469, drawing.cont);

  bgi::setcolor(15);
  bgi::outtextxy(312, 469, "X:");
  clear_field(332, 369);
  bgi::setcolor(top);
  write_number(332, 469, drawing.x);
  bgi::setcolor(15);
  bgi::outtextxy(370, 469, "Y:");
  clear_field(390, 419);
  bgi::setcolor(top);
  write_number(390, 469, drawing.y);

  bgi::setcolor(15);
  bgi::outtextxy(430, 469, "GRID:");
  clear_field(498, 554);
  bgi::outtextxy(498, 469, drawing.griglie);
  bgi::outtextxy(570, 469, "FILL:");
  clear_field(620, 638);
  write_number(620, 469, settings.fill);
}

void draw_menu_bar() {
  bgi::setbkcolor(0);
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::bar3d(1, 1, 639, 15, 0, 1);
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  bgi::setcolor(0);
  for (const MenuTitle& menu : menu_titles) {
    bgi::outtextxy(menu.title_x, 10, menu.title);
  }
}

void draw_fast_menu() {
  for (int k = 0; k < 8; ++k) {
    bgi::bar3d(620, 42 + 22 * k, 639, 62 + 22 * k, 0, 1);
    switch (k) {
      case 0:
        bgi::line(623, 60, 635, 44);
        break;
      case 1:
        bgi::circle(629, 74, 5);
        break;
      case 2:
        box(623, 88, 636, 104, 0);
        break;
      case 3:
        bgi::ellipse(629, 118, 0, 360, 9, 5);
        break;
      case 4:
        bgi::arc(629, 140, 0, 90, 5);
        break;
      case 5:
        bgi::pieslice(629, 162, 0, 90, 5);
        break;
      case 6:
        bgi::outtextxy(629, 184, "T");
        break;
      default:
        bezier_curv(620, 215, 625, 205, 634, 205, 639, 215, 0, 0.01);
        break;
    }
  }
  for (int i = 0; i <= bgi::getmaxcolor(); ++i) {
    bgi::setfillstyle(bgi::SOLID_FILL, i);
    bgi::bar3d(620, 10 * i + 220, 639, 10 * i + 230, 0, 1);
  }
}

void draw_drop_down(int16_t menu_number) {
  const bool known = menu_number >= 1 && menu_number <= kMenuCount;
  if (known) {
    const MenuTitle& menu = menu_titles[menu_number - 1];
    bgi::bar3d(menu.panel_left, 15, menu.panel_right, menu.panel_bottom, 0, 1);
  }
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setcolor(0);
  if (known) {
    write_labels(menu_titles[menu_number - 1]);
  }
}

bool choose_command() {
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  draw_status_bar();
  draw_menu_bar();
  if (command_loop.velox == 1) {
    draw_fast_menu();
  }
  salva_schermo(ptr);

  P_Open_Mouse();
  P_Pos_Mouse(command_loop.imouse, command_loop.jmouse);
  for (;;) {
    if (!wait_left_button()) {
      return false;
    }
    const int16_t hit = rango5(F_X_Mouse(), F_Y_Mouse());
    if (hit != kNoHit) {
      command_loop.temp9 = hit;
      break;
    }
  }
  command_loop.imouse = F_X_Mouse();
  command_loop.jmouse = F_Y_Mouse();
  P_Close_Mouse();
  P_Open_Mouse();
  P_Close_Mouse();
  dos::delay(200);

  if (command_loop.temp9 >= 1 && command_loop.temp9 <= 5) {
    draw_drop_down(command_loop.temp9);
  } else {
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  }

  if (command_loop.temp9 <= kNoHit) {
    P_Open_Mouse();
    P_Pos_Mouse(command_loop.imouse, command_loop.jmouse);
    if (!wait_left_button()) {
      return false;
    }
    const int16_t fx = F_X_Mouse();
    const int16_t fy = F_Y_Mouse();
    // Menus 1 to 4 as clicked; anything else reads as the Bitmap Op. menu.
    const int menu = command_loop.temp9 >= 1 && command_loop.temp9 <= 4 ? command_loop.temp9 - 1
                                                                        : kMenuCount - 1;
    command_loop.temp8 = item_code(fx, fy, menu_titles[menu]);
    command_loop.imouse = fx;
    command_loop.jmouse = fy;
    P_Close_Mouse();
  } else {
    command_loop.temp8 = fast_menu_code(command_loop.temp9);
  }
  discard_waiting_keys();
  return true;
}

[[noreturn]] void Menu() {
  command_loop.temp8 = 1;
  command_loop.imouse = midx;
  command_loop.jmouse = midy;
  for (;;) {
    if (!choose_command()) {
      close_request_command();
      continue;
    }
    dispatch(command_loop.temp8);
    if (dos::close_requested()) {
      close_request_command();
    }
  }
}

}  // namespace zorbel
