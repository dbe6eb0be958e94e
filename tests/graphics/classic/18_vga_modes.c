/* The three VGA modes one after another with setgraphmode. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = VGA, gm = VGALO, lo, hi, mode;

    initgraph(&gd, &gm, "");
    getmoderange(gd, &lo, &hi);
    for (mode = lo; mode <= hi; mode++) {
        setgraphmode(mode);
        rectangle(0, 0, getmaxx(), getmaxy());
        line(0, 0, getmaxx(), getmaxy());
        outtextxy(10, 10, getmodename(mode));
        printf("%s: %d x %d\n", getmodename(mode), getmaxx() + 1, getmaxy() + 1);
    }
    printf("driver %s, max mode %d\n", getdrivername(), getmaxmode());
    getch();
    closegraph();
    return 0;
}
