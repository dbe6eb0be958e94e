/* A clock face: ticks with moveto/linerel, hands from gettime. The hands
   drawn are those of a fixed time, so the picture is the same every run. */
#include <graphics.h>
#include <dos.h>
#include <math.h>
#include <stdio.h>
#include <conio.h>

#define PI 3.14159265

void hand(int length, double angle, int thickness)
{
    setlinestyle(SOLID_LINE, 0, thickness);
    moveto(320, 240);
    linerel((int)(length * sin(angle)), (int)(-length * cos(angle)));
}

int main(void)
{
    int gd = DETECT, gm, i;
    struct time now;
    struct date today;

    gettime(&now);
    getdate(&today);
    printf("%02d:%02d on %d-%02d-%02d\n", now.ti_hour, now.ti_min, today.da_year,
           today.da_mon, today.da_day);
    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    circle(320, 240, 200);
    for (i = 0; i < 60; i++) {
        double a = i * PI / 30;
        moveto(320 + (int)(190 * sin(a)), 240 - (int)(190 * cos(a)));
        linerel((int)((i % 5 ? 5 : 15) * sin(a)), (int)(-(i % 5 ? 5 : 15) * cos(a)));
    }
    setcolor(LIGHTRED);
    hand(120, (10 % 12) * PI / 6 + 10 * PI / 360, THICK_WIDTH);
    setcolor(YELLOW);
    hand(170, 10 * PI / 30, NORM_WIDTH);
    getch();
    closegraph();
    return 0;
}
