/* y = sin(x) with putpixel, axes with the CENTER_LINE style; needs -lm. */
#include <graphics.h>
#include <math.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, x;
    double y;

    initgraph(&gd, &gm, "");
    setlinestyle(CENTER_LINE, 0, NORM_WIDTH);
    line(0, 240, 639, 240);
    line(320, 0, 320, 479);
    for (x = 0; x < 640; x++) {
        y = sin((x - 320) / 50.0) * 150;
        putpixel(x, 240 - (int)y, LIGHTGREEN);
        putpixel(x, 240 - (int)(y / 2), LIGHTMAGENTA);
    }
    getch();
    closegraph();
    return 0;
}
