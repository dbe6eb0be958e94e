/* A pie chart with pieslice and sector, labels at the arcs' ends. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main()
{
    int gd = DETECT, gm, i, start = 0;
    int share[] = {90, 60, 120, 45, 45};
    struct arccoordstype arc;
    char label[16];

    initgraph(&gd, &gm, "");
    for (i = 0; i < 5; i++) {
        setfillstyle(i + 1, i + 9);
        pieslice(200, 240, start, start + share[i], 150);
        getarccoords(&arc);
        sprintf(label, "%d%%", share[i] * 100 / 360);
        outtextxy(arc.xend, arc.yend, label);
        start += share[i];
    }
    setfillstyle(HATCH_FILL, YELLOW);
    sector(500, 240, 30, 300, 110, 60);
    getch();
    closegraph();
    return 0;
}
