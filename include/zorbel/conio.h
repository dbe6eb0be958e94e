/* ZORBEL graphics: the keyboard and time calls graphics programs use, and
 * the classic text-mode calls.
 *
 * In the graphics window keys come from the window: getch waits for one, and
 * closing the window ends the program (exit status 0) from inside any of
 * these calls. Drawing in memory, time is a virtual clock: delay moves it on
 * at once, each kbhit by 1 ms; keys come from the input script
 * (ZORBEL_GRAPHICS_INPUT), and once it is spent and the budget passed
 * (ZORBEL_GRAPHICS_SECONDS, 10 unless set) kbhit() is 1 and getch() gives 27
 * (Esc), so a program waiting for a key goes on to its end (see
 * zorbel-graphics(3)). Without graphics (before initgraph, after closegraph)
 * nothing waits for a key: kbhit() is 1 and getch() 27 at once; delay waits
 * the time.
 *
 * The text-mode calls (clrscr, gotoxy, textcolor, cprintf ...) write to
 * standard output, also while graphics are open (the text never lands on
 * the graphics screen): with ANSI sequences for the cursor and the colours
 * when it is a terminal, as plain text otherwise (the placing and colour
 * calls then write nothing). The screen is 80 x 25; wherex and wherey give
 * the cursor as these calls moved it. */
#ifndef ZORBEL_CONIO_H
#define ZORBEL_CONIO_H

#include "classic_extras.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef ZORBEL_COLOURS
#define ZORBEL_COLOURS
enum COLORS {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHTGRAY,
  DARKGRAY,
  LIGHTBLUE,
  LIGHTGREEN,
  LIGHTCYAN,
  LIGHTRED,
  LIGHTMAGENTA,
  YELLOW,
  WHITE
};
#endif

/* Waits for a key and gives it without echo: a character as itself, Enter
 * 13, Esc 27; an extended key (arrows, function keys) as two reads, 0 and
 * then its scan code. */
int getch(void);
/* Non-zero when a key is waiting. */
int kbhit(void);
/* Waits the given milliseconds (the window stays live meanwhile). */
void delay(unsigned milliseconds);
/* getch, and the character written as putch writes it. */
int getche(void);

enum { BLINK = 128 };
void clrscr(void);
void clreol(void);
void gotoxy(int x, int y); /* 1-based column and row; outside 80 x 25 ignored */
int wherex(void);
int wherey(void);
void textcolor(int newcolor);      /* 0 to 15, + BLINK */
void textbackground(int newcolor); /* 0 to 7 */
void textattr(int newattr);        /* foreground + 16 * background (+ BLINK) */
void normvideo(void);
int putch(int c);
int cputs(const char* str);
int cprintf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

#ifdef __cplusplus
}
#endif

#endif
