// 06_double_buffer.c line for line.
import { loadGraphics } from "./zorbel-graphics.mjs";
const g = await loadGraphics();
const { initgraph, setactivepage, setvisualpage, cleardevice, setcolor, rectangle, getmaxx,
        getmaxy, setfillstyle, bar, delay, outtextxy, getch, closegraph } = g;

initgraph(g.VGA, g.VGAMED, "");
let page = 0;
for (let frame = 0; frame < 30; frame++) {
  setactivepage(page);
  cleardevice();
  setcolor(g.LIGHTCYAN);
  rectangle(0, 0, getmaxx(), getmaxy());
  setfillstyle(g.SOLID_FILL, g.LIGHTGREEN);
  bar(20 + frame * 18, 150, 80 + frame * 18, 210);
  setvisualpage(page);
  page = 1 - page;
  await delay(1);
}
setactivepage(page);
cleardevice();
outtextxy(10, 10, "this page is hidden");
getch();
closegraph();
