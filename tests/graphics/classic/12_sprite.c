/* A sprite moved with getimage and putimage XOR_PUT, from farmalloc. */
#include <graphics.h>
#include <alloc.h>
#include <dos.h>
#include <conio.h>

void main()
{
    int gd = DETECT, gm, x;
    unsigned size;
    void far *ship;

    initgraph(&gd, &gm, "");
    setcolor(LIGHTGREEN);
    line(10, 30, 40, 20);
    line(40, 20, 10, 10);
    line(10, 10, 10, 30);
    setfillstyle(SOLID_FILL, GREEN);
    floodfill(15, 20, LIGHTGREEN);
    size = imagesize(10, 10, 40, 30);
    ship = farmalloc(size);
    getimage(10, 10, 40, 30, ship);
    putimage(10, 10, ship, XOR_PUT);
    setfillstyle(WIDE_DOT_FILL, BLUE);
    bar(0, 200, 639, 260);
    for (x = 0; x < 500; x += 25) {
        putimage(x, 215, ship, XOR_PUT);
        delay(1);
        putimage(x, 215, ship, XOR_PUT);
    }
    putimage(x, 215, ship, COPY_PUT);
    farfree(ship);
    getch();
    closegraph();
}
