/* setrgbpalette for a grey ramp, after pointing each entry at its own
   register with setpalette, as VGA programs do. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = VGA, gm = VGAHI, i;

    initgraph(&gd, &gm, "");
    for (i = 0; i < 16; i++) {
        setpalette(i, i);
        setrgbpalette(i, i * 17, i * 17, i * 17);
        setfillstyle(SOLID_FILL, i);
        bar(i * 40, 0, i * 40 + 39, 479);
    }
    getch();
    closegraph();
    return 0;
}
