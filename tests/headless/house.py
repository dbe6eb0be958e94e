"""The library from Python: what initgraph gives, a few figures, the picture
at closegraph."""
import zorbel.graphics as g

g.initgraph()
print("initgraph", g.graphresult())
g.setcolor(g.YELLOW)
g.rectangle(100, 200, 300, 400)
g.line(100, 200, 200, 100)
g.line(200, 100, 300, 200)
while not g.kbhit():
    g.circle(200, 300, 20)
    g.delay(100)
print("key", g.getch())
g.closegraph()
