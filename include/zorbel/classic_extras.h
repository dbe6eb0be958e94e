/* ZORBEL graphics: what the classic DOS compilers' headers gave every
 * graphics program beside the graphics calls, reached from <graphics.h>,
 * <conio.h>, <dos.h> and <alloc.h>:
 *
 *   random(n)    a number from 0 to n - 1 (random() with no argument is
 *                still the C library's own)
 *   randomize()  seeds random(n) from the clock
 *   itoa, ltoa, ultoa   a number as text in a radix from 2 to 36
 *   far, near, huge     empty: one flat memory (define ZORBEL_NO_FAR before
 *                       the first of these headers to keep the words free) */
#ifndef ZORBEL_CLASSIC_EXTRAS_H
#define ZORBEL_CLASSIC_EXTRAS_H

#include <stdlib.h>

#ifndef ZORBEL_NO_FAR
#ifndef far
#define far
#endif
#ifndef near
#define near
#endif
#ifndef huge
#define huge
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

int zorbel_random(int num);
void zorbel_randomize(void);
/* value written into string in the radix (2 to 36; else string is made
 * empty); a negative value is written with '-' in radix 10, and in another
 * radix as its 32 bits (as a classic 32-bit long) when it fits in them.
 * string must hold the digits and the ending 0: 33 bytes for any number a
 * 32-bit long holds, 65 beyond. */
char* itoa(int value, char* string, int radix);
char* ltoa(long value, char* string, int radix);
char* ultoa(unsigned long value, char* string, int radix);

#ifdef __cplusplus
}
/* C++: beside the C library's long random(void), not over it. */
inline int random(int num) {
  return zorbel_random(num);
}
inline void randomize() {
  zorbel_randomize();
}
#else
/* random(n) is the classic call, random() the C library's: the macro tells
 * an empty argument from any other (no comma comes from "COMMA_ x", one
 * comes from "COMMA_ x ()" only when x is empty), in C89 to C11 alike. */
#define ZORBEL_ARG3_(a, b, c, ...) c
#define ZORBEL_HAS_COMMA_(...) ZORBEL_ARG3_(__VA_ARGS__, 1, 0, ~)
#define ZORBEL_COMMA_(...) ,
#define ZORBEL_CAT3_(a, b, c) a##b##c
#define ZORBEL_XCAT3_(a, b, c) ZORBEL_CAT3_(a, b, c)
#define ZORBEL_RANDOM_CASE_(a, b) ZORBEL_XCAT3_(ZORBEL_RANDOM_, a, b)
#define ZORBEL_RANDOM_00 zorbel_random
#define ZORBEL_RANDOM_01 (random)
#define ZORBEL_RANDOM_10 zorbel_random
#define ZORBEL_RANDOM_11 zorbel_random
#define random(...)                                                   \
  ZORBEL_RANDOM_CASE_(ZORBEL_HAS_COMMA_(ZORBEL_COMMA_ __VA_ARGS__),   \
                      ZORBEL_HAS_COMMA_(ZORBEL_COMMA_ __VA_ARGS__())) \
  (__VA_ARGS__)
#define randomize() zorbel_randomize()
#endif

#endif
