/* An animation with delay: a ball bounces inside a frame. */
#include <graphics.h>
#include <dos.h>
#include <conio.h>

void main(void)
{
    int gd = DETECT, gm;
    int x = 100, y = 100, dx = 7, dy = 5, r = 20, step;

    initgraph(&gd, &gm, "");
    setcolor(LIGHTGRAY);
    rectangle(50, 50, 590, 430);
    for (step = 0; step < 40; step++) {
        setcolor(YELLOW);
        setfillstyle(SOLID_FILL, YELLOW);
        fillellipse(x, y, r, r);
        delay(2);
        setcolor(BLACK);
        setfillstyle(SOLID_FILL, BLACK);
        fillellipse(x, y, r, r);
        x += dx;
        y += dy;
        if (x - r <= 51 || x + r >= 589) dx = -dx;
        if (y - r <= 51 || y + r >= 429) dy = -dy;
    }
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, YELLOW);
    fillellipse(x, y, r, r);
    getch();
    closegraph();
}
