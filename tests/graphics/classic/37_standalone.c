/* A "standalone" Turbo C program: the driver and fonts linked in with
   registerbgidriver and registerbgifont before initgraph. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, errorcode;

    if (registerbgidriver(EGAVGA_driver) < 0) exit(1);
    if (registerbgifont(triplex_font) < 0) exit(1);
    if (registerbgifont(sansserif_font) < 0) exit(1);
    setgraphbufsize(8192);
    initgraph(&gd, &gm, "");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        exit(1);
    }
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    outtextxy(20, 20, "Linked in");
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3);
    outtextxy(20, 80, "no BGI files needed");
    printf("user driver %d, user font %d\n", installuserdriver("SVGA256", NULL),
           installuserfont("LITT.CHR"));
    getch();
    closegraph();
    return 0;
}
