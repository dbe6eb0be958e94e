# 06_double_buffer.c line for line.
from zorbel.graphics import *

gd, gm = initgraph(VGA, VGAMED, "")
page = 0
for frame in range(30):
    setactivepage(page)
    cleardevice()
    setcolor(LIGHTCYAN)
    rectangle(0, 0, getmaxx(), getmaxy())
    setfillstyle(SOLID_FILL, LIGHTGREEN)
    bar(20 + frame * 18, 150, 80 + frame * 18, 210)
    setvisualpage(page)
    page = 1 - page
    delay(1)
setactivepage(page)
cleardevice()
outtextxy(10, 10, "this page is hidden")
getch()
closegraph()
