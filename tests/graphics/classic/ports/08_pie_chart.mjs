// 08_pie_chart.c line for line.
import { loadGraphics } from "./zorbel-graphics.mjs";
const g = await loadGraphics();
const { initgraph, setfillstyle, pieslice, getarccoords, outtextxy, sector, getch,
        closegraph, DETECT, HATCH_FILL, YELLOW } = g;

initgraph(DETECT, 0, "");
const share = [90, 60, 120, 45, 45];
let start = 0;
for (let i = 0; i < 5; i++) {
  setfillstyle(i + 1, i + 9);
  pieslice(200, 240, start, start + share[i], 150);
  const arc = getarccoords();
  const label = `${Math.trunc(share[i] * 100 / 360)}%`;
  outtextxy(arc.xend, arc.yend, label);
  start += share[i];
}
setfillstyle(HATCH_FILL, YELLOW);
sector(500, 240, 30, 300, 110, 60);
getch();
closegraph();
