/* An EGA program: EGAHI, 640 x 350, two pages. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = EGA, gm = EGAHI, errorcode;

    initgraph(&gd, &gm, "");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("%s\n", grapherrormsg(errorcode));
        return 1;
    }
    setfillstyle(INTERLEAVE_FILL, LIGHTBLUE);
    bar3d(100, 100, 300, 300, 30, 1);
    ellipse(450, 175, 0, 360, 150, 100);
    outtextxy(10, getmaxy() - 10, "EGAHI 640 x 350");
    getch();
    closegraph();
    return 0;
}
