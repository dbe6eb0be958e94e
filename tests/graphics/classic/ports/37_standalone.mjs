// 37_standalone.c line for line.
import { loadGraphics } from "./zorbel-graphics.mjs";
const g = await loadGraphics();
const { registerbgidriver, registerbgifont, setgraphbufsize, initgraph, graphresult,
        grapherrormsg, settextstyle, outtextxy, installuserdriver, installuserfont, getch,
        closegraph } = g;

if (registerbgidriver(g.EGAVGA_driver) < 0) process.exit(1);
if (registerbgifont(g.triplex_font) < 0) process.exit(1);
if (registerbgifont(g.sansserif_font) < 0) process.exit(1);
setgraphbufsize(8192);
initgraph(g.DETECT, 0, "");
const errorcode = graphresult();
if (errorcode !== g.grOk) {
  console.log(`Graphics error: ${grapherrormsg(errorcode)}`);
  process.exit(1);
}
settextstyle(g.TRIPLEX_FONT, g.HORIZ_DIR, 3);
outtextxy(20, 20, "Linked in");
settextstyle(g.SANS_SERIF_FONT, g.HORIZ_DIR, 3);
outtextxy(20, 80, "no BGI files needed");
console.log(`user driver ${installuserdriver("SVGA256", null)}, user font ${installuserfont("LITT.CHR")}`);
getch();
closegraph();
