/* int86 mouse functions 5, 6 and 11: counts and motion, hidden cursor. */
#include <graphics.h>
#include <dos.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm;
    union REGS r;

    initgraph(&gd, &gm, "");
    r.x.ax = 0;
    int86(0x33, &r, &r);
    printf("mouse %s\n", r.x.ax ? "present" : "absent");
    r.x.ax = 2;
    int86(0x33, &r, &r);
    r.x.ax = 5; r.x.bx = 0;
    int86(0x33, &r, &r);
    printf("presses %u\n", r.x.bx);
    r.x.ax = 6; r.x.bx = 0;
    int86(0x33, &r, &r);
    printf("releases %u\n", r.x.bx);
    r.x.ax = 11;
    int86(0x33, &r, &r);
    r.x.ax = 0x10;
    int86(0x10, &r, &r);
    printf("video interrupt carry %u\n", r.x.cflag);
    outtextxy(10, 10, "mouse counted");
    closegraph();
    return 0;
}
