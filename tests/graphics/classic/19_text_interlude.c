/* restorecrtmode for a question on the text screen, then back. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm, mode;

    initgraph(&gd, &gm, "");
    mode = getgraphmode();
    outtextxy(10, 10, "before");
    restorecrtmode();
    printf("Now in text mode\n");
    setgraphmode(mode);
    circle(320, 240, 100);
    outtextxy(10, 10, "after");
    getch();
    closegraph();
    return 0;
}
