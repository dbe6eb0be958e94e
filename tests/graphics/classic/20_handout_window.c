/* Today's handout style: initwindow, COLOR, getch from graphics.h alone,
   the mouse through ismouseclick. */
#include <graphics.h>

int main()
{
    int x, y;

    initwindow(640, 480);
    setcolor(COLOR(255, 255, 85));
    circle(320, 240, 100);
    setfillstyle(SOLID_FILL, COLOR(170, 0, 0));
    floodfill(320, 240, YELLOW);
    outtextxy(10, 10, "Click anywhere");
    while (!kbhit()) {
        if (ismouseclick(WM_LBUTTONDOWN)) {
            getmouseclick(WM_LBUTTONDOWN, &x, &y);
            putpixel(x, y, WHITE);
        }
        delay(10);
    }
    clearmouseclick(WM_LBUTTONDOWN);
    outtextxy(10, 30, "done");
    getch();
    closegraph();
    return 0;
}
