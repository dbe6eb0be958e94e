/* Flicker-free animation: draw on the hidden page, then show it. */
#include <graphics.h>
#include <dos.h>
#include <conio.h>

int main(void)
{
    int gd = VGA, gm = VGAMED, page = 0, frame;

    initgraph(&gd, &gm, "");
    for (frame = 0; frame < 30; frame++) {
        setactivepage(page);
        cleardevice();
        setcolor(LIGHTCYAN);
        rectangle(0, 0, getmaxx(), getmaxy());
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        bar(20 + frame * 18, 150, 80 + frame * 18, 210);
        setvisualpage(page);
        page = 1 - page;
        delay(1);
    }
    setactivepage(page);
    cleardevice();
    outtextxy(10, 10, "this page is hidden");
    getch();
    closegraph();
    return 0;
}
