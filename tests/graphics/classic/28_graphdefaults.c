/* graphdefaults undoes every setting but leaves the pixels. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm;

    initgraph(&gd, &gm, "");
    setcolor(RED);
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    setviewport(50, 50, 300, 300, 1);
    setpalette(RED, EGA_GREEN);
    rectangle(10, 10, 200, 200);
    graphdefaults();
    line(0, 0, 639, 479);
    getch();
    closegraph();
    return 0;
}
