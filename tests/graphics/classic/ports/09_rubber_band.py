# 09_rubber_band.c line for line.
from zorbel.graphics import *

gd, gm = initgraph(DETECT, 0, "")
setfillstyle(XHATCH_FILL, GREEN)
bar(100, 100, 540, 380)
setwritemode(XOR_PUT)
setcolor(WHITE)
for k in range(20):
    rectangle(120, 120, 200 + k * 15, 200 + k * 8)
    rectangle(120, 120, 200 + k * 15, 200 + k * 8)
    line(0, 0, 300 + k * 10, 479)
    line(0, 0, 300 + k * 10, 479)
rectangle(150, 150, 450, 330)
setwritemode(COPY_PUT)
getch()
closegraph()
