/* Flood fills in a drawn maze, with outtext moving the pen. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, i;

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    for (i = 0; i < 8; i++)
        rectangle(40 + i * 20, 40 + i * 20, 600 - i * 20, 440 - i * 20);
    line(40, 240, 600, 240);
    setfillstyle(SLASH_FILL, LIGHTBLUE);
    floodfill(50, 100, WHITE);
    setfillstyle(BKSLASH_FILL, LIGHTMAGENTA);
    floodfill(320, 230, WHITE);
    moveto(5, 5);
    outtext("Maze ");
    outtext("filled");
    getch();
    closegraph();
    return 0;
}
