// The text-mode calls of <conio.h> on standard output: ANSI sequences for
// the cursor and the colours when it is a terminal, the plain text
// otherwise. The cursor is followed through what these calls write, on an
// 80 x 25 screen.
#include <unistd.h>
#include <zorbel/conio.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kNormalAttribute = LIGHTGRAY;  // light grey on black

struct TextScreen {
  int x = 1, y = 1;
  int attribute = kNormalAttribute;
  int shown_attribute = kNormalAttribute;  // what the terminal was last told
  bool reset_at_exit = false;
};
TextScreen text;

bool to_terminal() {
  return isatty(fileno(stdout)) == 1;
}

// The colour numbers in ANSI's order (black, red, green, yellow, blue,
// magenta, cyan, white).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void reset_terminal() {
  if (text.shown_attribute != kNormalAttribute) {
    std::fputs("\x1b[0m", stdout);
    std::fflush(stdout);
  }
}

void show_attribute() {
  if (text.attribute == text.shown_attribute || !to_terminal()) {
    return;
  }
  const int foreground = text.attribute & 15, background = (text.attribute >> 4) & 7;
  const int colour = kAnsiColour[foreground & 7] + (foreground >= 8 ? 90 : 30);
  std::printf("\x1b[0;%d;%d%sm", colour, 40 + kAnsiColour[background],
              (text.attribute & BLINK) != 0 ? ";5" : "");
  text.shown_attribute = text.attribute;
  if (!text.reset_at_exit) {
    text.reset_at_exit = std::atexit(reset_terminal) == 0;
  }
}

void advance(int c) {
  switch (c) {
    case '\n':
      text.x = 1;
      ++text.y;
      break;
    case '\r':
      text.x = 1;
      break;
    case '\b':
      text.x = text.x > 1 ? text.x - 1 : 1;
      break;
    default:
      if (++text.x > kColumns) {
        text.x = 1;
        ++text.y;
      }
      break;
  }
  if (text.y > kRows) {
    text.y = kRows;
  }
}

}  // namespace

extern "C" {

void clrscr(void) {
  text.x = 1;
  text.y = 1;
  if (to_terminal()) {
    show_attribute();
    std::fputs("\x1b[2J\x1b[H", stdout);
    std::fflush(stdout);
  }
}

void clreol(void) {
  if (to_terminal()) {
    show_attribute();
    std::fputs("\x1b[K", stdout);
    std::fflush(stdout);
  }
}

void gotoxy(int x, int y) {
  if (x < 1 || x > kColumns || y < 1 || y > kRows) {
    return;
  }
  text.x = x;
  text.y = y;
  if (to_terminal()) {
    std::printf("\x1b[%d;%dH", y, x);
    std::fflush(stdout);
  }
}

int wherex(void) {
  return text.x;
}
int wherey(void) {
  return text.y;
}

void textcolor(int newcolor) {
  text.attribute = (text.attribute & 0x70) | (newcolor & (15 | BLINK));
}
void textbackground(int newcolor) {
  text.attribute = (text.attribute & (15 | BLINK)) | ((newcolor & 7) << 4);
}
void textattr(int newattr) {
  text.attribute = newattr & 0xFF;
}
void normvideo(void) {
  text.attribute = kNormalAttribute;
}

int putch(int c) {
  show_attribute();
  std::putchar(c);
  std::fflush(stdout);
  advance(c & 0xFF);
  return c & 0xFF;
}

int cputs(const char* str) {
  if (str == nullptr) {
    return EOF;
  }
  show_attribute();
  int last = 0;
  for (const char* c = str; *c != '\0'; ++c) {
    std::putchar(*c);
    last = static_cast<unsigned char>(*c);
    advance(last);
  }
  std::fflush(stdout);
  return last;
}

int cprintf(const char* format, ...) {
  if (format == nullptr) {
    return EOF;
  }
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  if (length < 0) {
    va_end(again);
    return EOF;
  }
  std::string out(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, again);
  va_end(again);
  out.resize(static_cast<std::size_t>(length));
  cputs(out.c_str());
  return length;
}

}  // extern "C"
