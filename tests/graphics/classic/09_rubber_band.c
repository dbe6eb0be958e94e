/* XOR rubber bands: each drawn twice leaves the picture as it was. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, k;

    initgraph(&gd, &gm, "");
    setfillstyle(XHATCH_FILL, GREEN);
    bar(100, 100, 540, 380);
    setwritemode(XOR_PUT);
    setcolor(WHITE);
    for (k = 0; k < 20; k++) {
        rectangle(120, 120, 200 + k * 15, 200 + k * 8);
        rectangle(120, 120, 200 + k * 15, 200 + k * 8);
        line(0, 0, 300 + k * 10, 479);
        line(0, 0, 300 + k * 10, 479);
    }
    rectangle(150, 150, 450, 330);
    setwritemode(COPY_PUT);
    getch();
    closegraph();
    return 0;
}
