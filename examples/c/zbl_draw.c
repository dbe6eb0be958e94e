/* Draws a ZORBEL drawing with the ZORBEL graphics library and writes the
 * screen as a PNG, the same picture the editor shows after Grid Off and
 * Refresh.
 *
 *   zbl_draw DRAWING.zbl OUT.png
 *
 * The drawing and the grid file beside it (DRAWING.grd: the range and the
 * pixel approximation; without one the DEFAULT grid, in which grid units are
 * pixels) are read by the library's reader, which checks them as the editor
 * does (zbl_print.c reads the format itself); each record is then drawn with
 * the classic calls. Built against the installed library:
 *
 *   cc zbl_draw.c $(pkg-config --cflags --libs zorbel-graphics) -o zbl_draw */
#include <drawing.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

/* The grid: grid units to screen pixels, in 16-bit arithmetic. */
static short range = 1, approximation = 0;

static short step_x(void) {
  return (short)((639 - 191) / range + approximation);
}
static short step_y(void) {
  return (short)((479 - 47) / range + approximation);
}
static short x_pos(short v) {
  return range == 1 ? v : (short)((short)(v * step_x()) + 42);
}
static short y_pos(short v) {
  return range == 1 ? v : (short)((short)(v * step_y()) + 42);
}
static short lung(short v) {
  return range == 1 ? v : (short)(v * step_x());
}

/* The pen that "line to" (n) and "point to" (m) records move, in grid units. */
static short pen_x, pen_y;

static void draw(const struct zorbel_record* r) {
  int top = getmaxcolor();
  setcolor(top);
  switch (r->kind[0]) {
    case 'm': /* the pen moves */
      moveto(x_pos(r->x1), y_pos(r->y1));
      pen_x = r->x1;
      pen_y = r->y1;
      break;
    case 'n': /* a line from the pen, which moves to its end */
      moveto(x_pos(pen_x), y_pos(pen_y));
      lineto(x_pos(r->x1), y_pos(r->y1));
      pen_x = r->x1;
      pen_y = r->y1;
      break;
    case 'l':
      line(x_pos(r->x1), y_pos(r->y1), x_pos(r->x2), y_pos(r->y2));
      break;
    case 'c':
      circle(x_pos(r->x1), y_pos(r->y1), lung(r->raggio));
      break;
    case 'e':
      ellipse(x_pos(r->x1), y_pos(r->y1), r->pangolo, r->fangolo, lung(r->x2), lung(r->y2));
      break;
    case 'a':
      arc(x_pos(r->x1), y_pos(r->y1), r->pangolo, r->fangolo, lung(r->raggio));
      break;
    case 'g': /* pattern in x2, colour in y2 */
      setfillstyle(r->x2, r->y2);
      pieslice(x_pos(r->x1), y_pos(r->y1), r->pangolo, r->fangolo, lung(r->raggio));
      setfillstyle(EMPTY_FILL, top);
      break;
    case 'h': /* depth in pangolo, pattern in fangolo, colour in raggio */
      setfillstyle(r->fangolo, r->raggio);
      bar3d(x_pos(r->x1), y_pos(r->y1), x_pos(r->x2), y_pos(r->y2), lung(r->pangolo), 1);
      break;
    case 'w': /* colour in x2, pattern in y2; the fill stops at the highest colour */
      setfillstyle(r->y2, r->x2);
      floodfill(x_pos(r->x1), y_pos(r->y1), top);
      break;
    case 'x': /* font, direction and size in x1, y1, pangolo; centred on x2, y2 */
      settextstyle(r->x1, r->y1, r->pangolo);
      settextjustify(CENTER_TEXT, 1);
      outtextxy(x_pos(r->x2), y_pos(r->y2), r->text);
      settextjustify(LEFT_TEXT, BOTTOM_TEXT);
      break;
    case 'X': /* control points (x1, y1), (x2, y2), (pangolo, fangolo), (raggio, curv) */
      zorbel_bezier(x_pos(r->x1), y_pos(r->y1), x_pos(r->x2), y_pos(r->y2), x_pos(r->pangolo),
                    y_pos(r->fangolo), x_pos(r->raggio), y_pos(r->curv));
      break;
    default: /* a kind this program does not know draws nothing */
      break;
  }
}

int main(int argc, char** argv) {
  int driver = DETECT, mode = 0, k;
  static struct zorbel_drawing drawing;
  char error[8192];

  if (argc != 3) {
    fprintf(stderr, "usage: zbl_draw DRAWING.zbl OUT.png\n");
    return 2;
  }
  /* The library's reader takes the drawing and its grid file as the editor's
   * Load does, and refuses what Load refuses. */
  if (zorbel_read_drawing(argv[1], &drawing, error, (int)sizeof error) != 0) {
    fprintf(stderr, "%s\n", error);
    return 1;
  }
  range = drawing.range;
  approximation = drawing.approximation;
  /* A picture for a file: drawn in memory even where a display could be had. */
  setenv("ZORBEL_GRAPHICS", "headless", 1);
  initgraph(&driver, &mode, "");
  if (graphresult() != grOk) {
    fprintf(stderr, "zbl_draw: the graphics library cannot start\n");
    return 1;
  }
  /* The settings the editor's command loop leaves, then a cleared screen. */
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setfillstyle(SOLID_FILL, 15);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  cleardevice();

  for (k = 0; k < drawing.count; ++k)
    draw(&drawing.records[k]);
  return zorbel_write_png(argv[2]) == 0 ? 0 : 1;
}
