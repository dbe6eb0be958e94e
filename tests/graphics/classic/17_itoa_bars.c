/* A bar chart labelled with itoa, in bar3d with a line style. */
#include <graphics.h>
#include <stdlib.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, i;
    int values[] = {120, 250, 180, 300, 90};
    char text[12];

    initgraph(&gd, &gm, "");
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    line(40, 420, 600, 420);
    line(40, 420, 40, 60);
    for (i = 0; i < 5; i++) {
        setfillstyle(i + 2, i + 9);
        bar3d(70 + i * 105, 420 - values[i], 130 + i * 105, 420, 15, 1);
        itoa(values[i], text, 10);
        outtextxy(85 + i * 105, 430, text);
    }
    ltoa(-255L, text, 16);
    outtextxy(50, 450, text);
    ultoa(255UL, text, 2);
    outtextxy(250, 450, text);
    getch();
    closegraph();
    return 0;
}
