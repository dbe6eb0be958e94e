/* sound, nosound and delay from dos.h, with a drawn loudspeaker. */
#include <graphics.h>
#include <dos.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, f;
    int cone[8] = {300, 220, 340, 190, 340, 290, 300, 260};

    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(270, 220, 300, 260);
    fillpoly(4, cone);
    setcolor(YELLOW);
    for (f = 0; f < 3; f++)
        arc(340, 240, -40, 40, 30 + f * 20);
    for (f = 400; f < 800; f += 100) {
        sound(f);
        delay(2);
    }
    nosound();
    getch();
    closegraph();
    return 0;
}
