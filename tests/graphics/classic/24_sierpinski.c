/* The Sierpinski triangle by recursion with fillpoly. */
#include <graphics.h>
#include <conio.h>

void tri(int x1, int y1, int x2, int y2, int x3, int y3, int depth)
{
    if (depth == 0) {
        int p[6];
        p[0] = x1; p[1] = y1; p[2] = x2; p[3] = y2; p[4] = x3; p[5] = y3;
        fillpoly(3, p);
        return;
    }
    tri(x1, y1, (x1 + x2) / 2, (y1 + y2) / 2, (x1 + x3) / 2, (y1 + y3) / 2, depth - 1);
    tri((x1 + x2) / 2, (y1 + y2) / 2, x2, y2, (x2 + x3) / 2, (y2 + y3) / 2, depth - 1);
    tri((x1 + x3) / 2, (y1 + y3) / 2, (x2 + x3) / 2, (y2 + y3) / 2, x3, y3, depth - 1);
}

int main(void)
{
    int gd = DETECT, gm;

    initgraph(&gd, &gm, "");
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, RED);
    tri(320, 10, 10, 470, 630, 470, 5);
    getch();
    closegraph();
    return 0;
}
