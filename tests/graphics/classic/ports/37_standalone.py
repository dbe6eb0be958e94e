# 37_standalone.c line for line.
import sys

from zorbel.graphics import *

if registerbgidriver(EGAVGA_driver) < 0: sys.exit(1)
if registerbgifont(triplex_font) < 0: sys.exit(1)
if registerbgifont(sansserif_font) < 0: sys.exit(1)
setgraphbufsize(8192)
gd, gm = initgraph(DETECT, 0, "")
errorcode = graphresult()
if errorcode != grOk:
    print("Graphics error: %s" % grapherrormsg(errorcode))
    sys.exit(1)
settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3)
outtextxy(20, 20, "Linked in")
settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3)
outtextxy(20, 80, "no BGI files needed")
print("user driver %d, user font %d" % (installuserdriver("SVGA256", None),
                                        installuserfont("LITT.CHR")))
getch()
closegraph()
