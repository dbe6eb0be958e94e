#include "editing/text_objects.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "vector/drawing.h"
#include "vector/handles.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"
#include "zorblib/input.h"
#include "zorblib/screen_size.h"

namespace zorbel {

namespace {

constexpr int16_t kPortRight = 400;
constexpr int16_t kPortBottom = 250;
constexpr int16_t kPromptColour = 3;
constexpr int kFontsOffered = 5;
constexpr int kSampleSize = 2;

// "FONT 0" ... "FONT 4", each in its own font.
void show_font_samples() {
  char label[] = "FONT 0";
  for (int k = 0; k < kFontsOffered; ++k) {
    label[5] = static_cast<char>('0' + k);
    bgi::settextstyle(k, bgi::HORIZ_DIR, kSampleSize);
    bgi::outtextxy(300, 100 + 20 * k, label);
  }
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(50, 238, "0=HORIZONTAL 1=VERTICAL");
}

// The first word of the answer, cut to what the field holds; an answer
// without a word leaves the field as it was.
void ask_word(comando_rec& r) {
  bgi::outtextxy(5, 20, "TESTO: ");
  vtemp1 = input(80, 20);
  char word[kInputCapacity];
  static_assert(kInputCapacity == 100, "the scan below takes at most 99 characters");
  if (std::sscanf(vtemp1, "%99s", word) != 1) {
    return;
  }
  const size_t length = std::min(std::strlen(word), sizeof r.text - 1);
  std::memset(r.text, 0, sizeof r.text);
  std::memcpy(r.text, word, length);
}

int16_t ask_number(const char* prompt, int16_t prompt_y, int16_t answer_x) {
  bgi::outtextxy(5, prompt_y, prompt);
  return read_number(answer_x, prompt_y);
}

// The word and its style, asked in the message port. The screen before the
// command is saved into ptr to take the port away; ptr1 gets the same screen
// when the text is placed (restored from ptr there).
void ask_text_and_style(HandleFigure& f) {
  comando_rec& r = *f.target;
  salva_schermo(ptr);
  porta(kPortRight, kPortBottom);
  bgi::setcolor(kPromptColour);
  show_font_samples();
  ask_word(r);
  r.x1 = ask_number("FONT TYPE: ", 30, 200);
  r.y1 = ask_number("Direction: ", 40, 200);
  r.pangolo = ask_number("Dimension: ", 70, 120);
  restore_schermo(ptr);
}

// The preview: the word itself at the cursor, in screen pixels.
void draw_word(const HandleFigure& f, int) {
  draw_text(*f.target, f.point[0].x, f.point[0].y);
}

void store_position(const HandleFigure& f, comando_rec& r) {
  r.x2 = f.point[0].x;
  r.y2 = f.point[0].y;
}

}  // namespace

void text(int16_t opt, int16_t pos) {
  HandleFigure f{};
  f.shaping = Shaping::pointer;
  f.count = 1;
  if (opt == 1) {
    f.point[0] = {drawing.comando[pos].x2, drawing.comando[pos].y2};
  } else {
    f.point[0] = {midx, midy};
    f.prepare = ask_text_and_style;
  }
  f.rule[0] = {Follow::x, nullptr, move_to_cursor<0>, nullptr};
  f.draw = draw_word;
  f.store = store_position;
  f.kind = 'x';
  run_handles(f, opt, pos);
}

}  // namespace zorbel
