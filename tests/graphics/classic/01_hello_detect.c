/* The textbook's first program: DETECT, a BGI path, a message, a key. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>

void main()
{
    int gdriver = DETECT, gmode, errorcode;

    initgraph(&gdriver, &gmode, "C:\\TC\\BGI");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        printf("Press any key to halt:");
        getch();
        exit(1);
    }
    setcolor(getmaxcolor());
    rectangle(0, 0, getmaxx(), getmaxy());
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    outtextxy(getmaxx() / 2, getmaxy() / 2, "Hello, graphics!");
    getch();
    closegraph();
}
