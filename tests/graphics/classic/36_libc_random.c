/* A program using the C library's random() with no argument (and
   srandom) beside the graphics headers: it must keep working. */
#define _DEFAULT_SOURCE
#include <stdlib.h>
#include <graphics.h>
#include <dos.h>
#include <stdio.h>
#include <unistd.h>

int main(void)
{
    int gd = DETECT, gm, i;
    long r;

    srandom(3);
    r = random();
    initgraph(&gd, &gm, "");
    for (i = 0; i < 50; i++)
        putpixel((int)(random() % 640), (int)(random() % 480), random(15) + 1);
    printf("%s\n", r >= 0 ? "libc random ok" : "bad");
    sleep(0);
    closegraph();
    return 0;
}
