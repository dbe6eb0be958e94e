/* ZORBEL graphics: the keyboard and time calls graphics programs use.
 *
 * In the graphics window keys come from the window: getch waits for one, and
 * closing the window ends the program (exit status 0) from inside any of
 * these calls. Without a window (before initgraph, after closegraph, or
 * drawing in memory) nothing waits for a key: kbhit() is 1 and getch()
 * gives 27 (Esc) at once, so a program waiting for a key goes on to its
 * end; delay waits the time all the same. */
#ifndef ZORBEL_CONIO_H
#define ZORBEL_CONIO_H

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

#ifdef __cplusplus
}
#endif

#endif
