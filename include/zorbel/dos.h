/* ZORBEL graphics: the calls of the classic <dos.h> that graphics programs
 * make: time, the speaker and the mouse driver through int86.
 *
 * delay, sleep, gettime and getdate read and wait on the same clock as
 * <conio.h>'s calls; sound plays in the graphics window and is silent
 * without one. int86 serves interrupt 33h, the mouse driver (functions 0 to
 * 8 and 0Bh, on the graphics window's mouse); any other interrupt changes no
 * register and sets x.cflag. */
#ifndef ZORBEL_DOS_H
#define ZORBEL_DOS_H

#include <time.h>

#include "classic_extras.h"

#ifdef __cplusplus
extern "C" {
#endif

struct time {
  unsigned char ti_min;  /* 0 to 59 */
  unsigned char ti_hour; /* 0 to 23 */
  unsigned char ti_hund; /* hundredths of a second */
  unsigned char ti_sec;  /* 0 to 59 */
};
struct date {
  int da_year; /* e.g. 1991 */
  char da_day; /* 1 to 31 */
  char da_mon; /* 1 to 12 */
};

struct WORDREGS {
  unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
  unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
  struct WORDREGS x;
  struct BYTEREGS h;
};

void delay(unsigned milliseconds);
void sound(unsigned frequency);
void nosound(void);
void gettime(struct time* timep);
/* Named so that the getdate of the C library's <time.h> (its POSIX one,
 * declared before this) keeps its own name. */
void zorbel_getdate(struct date* datep);
#define getdate(datep) zorbel_getdate(datep)
int int86(int intno, union REGS* inregs, union REGS* outregs);

/* Waits whole seconds. Named so that <unistd.h>'s sleep, declared after
 * this header, declares the same call. */
unsigned zorbel_sleep(unsigned seconds);
#define sleep(seconds) zorbel_sleep(seconds)

#ifdef __cplusplus
}
#endif

#endif
