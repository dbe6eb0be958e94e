/* setfillpattern, read back with getfillpattern and getfillsettings. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm, i;
    char brick[8] = {(char)0xFF, (char)0x80, (char)0x80, (char)0x80,
                     (char)0xFF, (char)0x08, (char)0x08, (char)0x08};
    char back[8];
    struct fillsettingstype fill;
    char text[40];

    initgraph(&gd, &gm, "");
    setfillpattern(brick, BROWN);
    bar(50, 50, 590, 300);
    getfillpattern(back);
    getfillsettings(&fill);
    sprintf(text, "pattern %d colour %d", fill.pattern, fill.color);
    outtextxy(50, 320, text);
    for (i = 0; i < 8; i++) {
        sprintf(text, "%02X", back[i] & 0xFF);
        outtextxy(50 + i * 30, 340, text);
    }
    setfillstyle(fill.pattern, LIGHTRED);
    fillellipse(320, 400, 100, 40);
    getch();
    closegraph();
    return 0;
}
