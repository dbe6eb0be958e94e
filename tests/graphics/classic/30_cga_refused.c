/* A CGA program on this machine: refused as the hardware is not there. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int gd = CGA, gm = CGAC0, errorcode;

    initgraph(&gd, &gm, "");
    errorcode = graphresult();
    printf("CGA: %s\n", grapherrormsg(errorcode));
    gd = DETECT;
    initgraph(&gd, &gm, "");
    printf("detected %d mode %d\n", gd, gm);
    circle(320, 240, 50);
    closegraph();
    return errorcode == grNotDetected ? 0 : 1;
}
