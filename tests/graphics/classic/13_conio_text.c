/* Text-mode calls before graphics: a title screen on the terminal. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm;

    clrscr();
    textcolor(YELLOW);
    textbackground(BLUE);
    gotoxy(30, 10);
    cprintf("GRAPHICS DEMO %d", 1);
    gotoxy(30, 12);
    textcolor(WHITE);
    cputs("Press a key...");
    clreol();
    normvideo();
    printf("\nat %d,%d\n", wherex(), wherey());
    getch();
    initgraph(&gd, &gm, "");
    setcolor(CYAN);
    outtextxy(10, 10, "Now in graphics");
    getch();
    closegraph();
    return 0;
}
