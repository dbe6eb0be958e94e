# 08_pie_chart.c line for line.
from zorbel.graphics import *

gd, gm = initgraph(DETECT, 0, "")
share = [90, 60, 120, 45, 45]
start = 0
for i in range(5):
    setfillstyle(i + 1, i + 9)
    pieslice(200, 240, start, start + share[i], 150)
    arc = getarccoords()
    label = "%d%%" % (share[i] * 100 // 360)
    outtextxy(arc.xend, arc.yend, label)
    start += share[i]
setfillstyle(HATCH_FILL, YELLOW)
sector(500, 240, 30, 300, 110, 60)
getch()
closegraph()
