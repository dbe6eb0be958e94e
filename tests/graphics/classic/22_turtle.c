/* A spiral drawn with moverel and linerel only. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, i, len = 5;

    initgraph(&gd, &gm, "");
    moveto(320, 240);
    for (i = 0; i < 60; i++) {
        setcolor(i % 15 + 1);
        switch (i % 4) {
        case 0: linerel(len, 0); break;
        case 1: linerel(0, len); break;
        case 2: linerel(-len, 0); break;
        default: linerel(0, -len); break;
        }
        len += 6;
    }
    moverel(10, 10);
    putpixel(getx(), gety(), WHITE);
    getch();
    closegraph();
    return 0;
}
