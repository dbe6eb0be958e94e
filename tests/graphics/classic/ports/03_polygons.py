# 03_polygons.c line for line.
from zorbel.graphics import *

gd, gm = initgraph(DETECT, 0, "")
triangle = [0] * 8
star = [320, 250, 380, 440, 220, 320, 420, 320, 260, 440]
house = [40, 300, 100, 250, 160, 300, 160, 400, 40, 400, 40, 300]
for i in range(12):
    triangle[0] = 20 + i * 50; triangle[1] = 120
    triangle[2] = 45 + i * 50; triangle[3] = 20
    triangle[4] = 65 + i * 50; triangle[5] = 120
    triangle[6] = triangle[0]; triangle[7] = triangle[1]
    setfillstyle(i, 15 if i + 1 > 15 else i + 1)
    setcolor(WHITE)
    fillpoly(3, triangle)
setcolor(YELLOW)
drawpoly(6, house)
setfillstyle(SOLID_FILL, RED)
fillpoly(5, star)
getch()
closegraph()
