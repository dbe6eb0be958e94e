/* Every font, 0 to 10, at size 2, and its settings read back. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm, font;
    struct textsettingstype t;
    char *names[] = {"Default", "Triplex", "Small", "Sans serif", "Gothic", "Script",
                     "Simplex", "Triplex script", "Complex", "European", "Bold"};

    initgraph(&gd, &gm, "");
    for (font = DEFAULT_FONT; font <= BOLD_FONT; font++) {
        settextstyle(font, HORIZ_DIR, font == SMALL_FONT ? 5 : 2);
        gettextsettings(&t);
        outtextxy(20, 10 + font * 42, names[t.font]);
    }
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 3);
    outtextxy(600, 20, "Upwards");
    getch();
    closegraph();
    return 0;
}
