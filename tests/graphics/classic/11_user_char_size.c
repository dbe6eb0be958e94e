/* setusercharsize stretches a stroke font on each axis. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm;

    initgraph(&gd, &gm, "");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    outtextxy(20, 20, "Normal");
    setusercharsize(3, 1, 1, 1);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    outtextxy(20, 100, "Wide");
    setusercharsize(1, 2, 3, 1);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    outtextxy(20, 200, "Tall and thin");
    getch();
    closegraph();
    return 0;
}
