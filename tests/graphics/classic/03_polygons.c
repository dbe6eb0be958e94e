/* drawpoly and fillpoly with each fill pattern. */
#include <graphics.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm, i;
    int triangle[8];
    int star[10] = {320, 250, 380, 440, 220, 320, 420, 320, 260, 440};
    int house[12] = {40, 300, 100, 250, 160, 300, 160, 400, 40, 400, 40, 300};

    initgraph(&gd, &gm, "");
    for (i = 0; i < 12; i++) {
        triangle[0] = 20 + i * 50; triangle[1] = 120;
        triangle[2] = 45 + i * 50; triangle[3] = 20;
        triangle[4] = 65 + i * 50; triangle[5] = 120;
        triangle[6] = triangle[0]; triangle[7] = triangle[1];
        setfillstyle(i, i + 1 > 15 ? 15 : i + 1);
        setcolor(WHITE);
        fillpoly(3, triangle);
    }
    setcolor(YELLOW);
    drawpoly(6, house);
    setfillstyle(SOLID_FILL, RED);
    fillpoly(5, star);
    getch();
    closegraph();
    return 0;
}
