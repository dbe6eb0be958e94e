/* Every line style, both widths, and a user pattern. */
#include <graphics.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, style, y = 40;
    struct linesettingstype info;
    char *names[] = {"SOLID_LINE", "DOTTED_LINE", "CENTER_LINE", "DASHED_LINE", "USERBIT_LINE"};

    initgraph(&gd, &gm, "");
    for (style = SOLID_LINE; style <= USERBIT_LINE; style++) {
        setlinestyle(style, 0x3F3F, NORM_WIDTH);
        line(200, y, 600, y);
        setlinestyle(style, 0x3F3F, THICK_WIDTH);
        line(200, y + 20, 600, y + 20);
        getlinesettings(&info);
        setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
        outtextxy(20, y + 6, names[info.linestyle]);
        y += 70;
    }
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    rectangle(10, 10, 629, 469);
    getch();
    closegraph();
    return 0;
}
