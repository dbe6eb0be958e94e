/* A mouse menu through int86(0x33): the classic way. */
#include <graphics.h>
#include <dos.h>
#include <conio.h>
#include <stdio.h>

union REGS in, out;

int initmouse(void)
{
    in.x.ax = 0;
    int86(0x33, &in, &out);
    return out.x.ax;
}

void showmouse(void)
{
    in.x.ax = 1;
    int86(0x33, &in, &out);
}

void getmouse(int *button, int *x, int *y)
{
    in.x.ax = 3;
    int86(0x33, &in, &out);
    *button = out.x.bx;
    *x = out.x.cx;
    *y = out.x.dx;
}

void main()
{
    int gd = DETECT, gm, i, button, x, y;
    char *items[] = {"New", "Open", "Save", "Quit"};

    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, getmaxx(), 24);
    for (i = 0; i < 4; i++) {
        setcolor(WHITE);
        rectangle(10 + i * 100, 4, 100 + i * 100, 20);
        outtextxy(20 + i * 100, 9, items[i]);
    }
    if (initmouse() == 0) {
        setcolor(LIGHTRED);
        outtextxy(10, 40, "Mouse driver not found");
        getch();
        closegraph();
        return;
    }
    in.x.ax = 7; in.x.cx = 0; in.x.dx = getmaxx(); int86(0x33, &in, &out);
    in.x.ax = 8; in.x.cx = 25; in.x.dx = getmaxy(); int86(0x33, &in, &out);
    showmouse();
    do {
        getmouse(&button, &x, &y);
    } while (!kbhit() && !(button & 1));
    closegraph();
}
