/* setbkcolor recolours the background at once; getpixel still reads 0. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm;

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    rectangle(100, 100, 540, 380);
    setbkcolor(BLUE);
    printf("background %d, pixel %u\n", getbkcolor(), getpixel(10, 10));
    cleardevice();
    rectangle(100, 100, 540, 380);
    outtextxy(110, 110, "white on blue");
    printf("after cleardevice %u\n", getpixel(10, 10));
    getch();
    closegraph();
    return 0;
}
