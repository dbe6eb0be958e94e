// 07_palette_cycle.c line for line.
import { loadGraphics } from "./zorbel-graphics.mjs";
const g = await loadGraphics();
const { initgraph, setfillstyle, bar, getmaxy, getpalette, setallpalette, delay, getch,
        closegraph, DETECT, SOLID_FILL } = g;

initgraph(DETECT, 0, "");
for (let i = 1; i < 16; i++) {
  setfillstyle(SOLID_FILL, i);
  bar((i - 1) * 42, 0, i * 42 - 1, getmaxy());
}
const pal = getpalette();
for (let turn = 0; turn < 5; turn++) {
  const first = pal.colors[1];
  for (let i = 1; i < 15; i++) pal.colors[i] = pal.colors[i + 1];
  pal.colors[15] = first;
  setallpalette(pal);
  await delay(5);
}
getch();
closegraph();
