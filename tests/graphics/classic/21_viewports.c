/* Viewports: settings read back, clipping, clearviewport. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm;
    struct viewporttype vp;
    char text[64];

    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 639, 479);
    setviewport(100, 80, 400, 300, 1);
    setbkcolor(BLACK);
    clearviewport();
    getviewsettings(&vp);
    sprintf(text, "%d %d %d %d clip %d", vp.left, vp.top, vp.right, vp.bottom, vp.clip);
    outtextxy(5, 5, text);
    setcolor(LIGHTRED);
    circle(150, 110, 180);
    setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
    line(-100, -100, 500, 400);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    getch();
    closegraph();
    return 0;
}
