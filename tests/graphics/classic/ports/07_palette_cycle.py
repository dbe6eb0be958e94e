# 07_palette_cycle.c line for line.
from zorbel.graphics import *

gd, gm = initgraph(DETECT, 0, "")
for i in range(1, 16):
    setfillstyle(SOLID_FILL, i)
    bar((i - 1) * 42, 0, i * 42 - 1, getmaxy())
pal = list(getpalette().colors)
for turn in range(5):
    first = pal[1]
    for i in range(1, 15):
        pal[i] = pal[i + 1]
    pal[15] = first
    setallpalette(pal)
    delay(5)
getch()
closegraph()
