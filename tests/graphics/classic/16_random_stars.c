/* random(n) as the classic compilers had it: a field of stars. */
#include <graphics.h>
#include <stdlib.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, i;

    srand(1);
    initgraph(&gd, &gm, "");
    for (i = 0; i < 400; i++)
        putpixel(random(getmaxx() + 1), random(getmaxy() + 1), random(15) + 1);
    getch();
    closegraph();
    return 0;
}
