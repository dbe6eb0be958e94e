/* A palette cycle: the bands stay, their colours rotate. */
#include <graphics.h>
#include <dos.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, i, turn;
    struct palettetype pal;

    initgraph(&gd, &gm, "");
    for (i = 1; i < 16; i++) {
        setfillstyle(SOLID_FILL, i);
        bar((i - 1) * 42, 0, i * 42 - 1, getmaxy());
    }
    getpalette(&pal);
    for (turn = 0; turn < 5; turn++) {
        int first = pal.colors[1];
        for (i = 1; i < 15; i++)
            pal.colors[i] = pal.colors[i + 1];
        pal.colors[15] = first;
        setallpalette(&pal);
        delay(5);
    }
    getch();
    closegraph();
    return 0;
}
