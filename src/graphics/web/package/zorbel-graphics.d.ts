// Types of the zorbel-graphics module.

export declare const WIDTH: 640;
export declare const HEIGHT: 480;
export declare const constants: Readonly<Record<string, number>>;
/** The 16 EGA colours as [r, g, b]. */
export declare const PALETTE: ReadonlyArray<readonly [number, number, number]>;

export interface DrawingRecord {
  kind: string;
  x1: number;
  x2: number;
  y1: number;
  y2: number;
  pangolo: number;
  fangolo: number;
  raggio: number;
  curv: number;
  text: string;
}

export interface Drawing {
  records: DrawingRecord[];
  /** The grid range; 1 is the DEFAULT grid, where grid units are pixels. */
  range: number;
  approximation: number;
}

/** A drawing or grid text the editor would refuse; message "FILE:LINE: why". */
export declare class DrawingError extends Error {
  file: string;
  /** 0 when the fault is not at a line. */
  line: number;
  why: string;
}

type Text = string | Uint8Array;

export declare function readDrawing(zblText: Text, grdText?: Text | null,
                                    name?: string): Promise<Drawing>;
/** 640 * 480 colour numbers (0..15), row after row. */
export declare function renderDrawing(zblText: Text, grdText?: Text | null,
                                      options?: { grid?: boolean; name?: string;
                                                  into?: Uint8Array }):
    Promise<Uint8Array>;
/** Draws colour numbers onto a canvas, each pixel as scale x scale pixels. */
export declare function drawOnCanvas(canvas: HTMLCanvasElement | OffscreenCanvas,
                                     pixels: Uint8Array, scale?: number): void;
export declare function encodePng(pixels: Uint8Array,
                                  deflate: (data: Uint8Array) => Uint8Array, height?: number,
                                  colours?: ReadonlyArray<readonly [number, number, number]>):
    Uint8Array;

/** int86's registers as C's union REGS: x the words, h the bytes of the first four. */
export declare class REGS {
  x: { ax: number; bx: number; cx: number; dx: number; si: number; di: number; cflag: number;
       flags: number };
  h: { al: number; ah: number; bl: number; bh: number; cl: number; ch: number; dl: number;
       dh: number };
}
export interface Palette {
  size: number;
  colors: number[];
}

/** The classic calls with their C names; the constants are members too. */
export declare class Graphics {
  readonly [constant: string]: unknown;
  initgraph(driver?: number, mode?: number, path?: string): { driver: number; mode: number };
  graphresult(): number;
  grapherrormsg(code: number): string;
  closegraph(): void;
  restorecrtmode(): void;
  cleardevice(): void;
  setviewport(left: number, top: number, right: number, bottom: number, clip: number): void;
  clearviewport(): void;
  getmaxx(): number;
  getmaxy(): number;
  getmaxcolor(): number;
  setbkcolor(colour: number): void;
  getbkcolor(): number;
  setcolor(colour: number): void;
  getcolor(): number;
  line(x1: number, y1: number, x2: number, y2: number): void;
  moveto(x: number, y: number): void;
  lineto(x: number, y: number): void;
  getx(): number;
  gety(): number;
  rectangle(left: number, top: number, right: number, bottom: number): void;
  circle(x: number, y: number, radius: number): void;
  arc(x: number, y: number, stangle: number, endangle: number, radius: number): void;
  ellipse(x: number, y: number, stangle: number, endangle: number, xradius: number,
          yradius: number): void;
  pieslice(x: number, y: number, stangle: number, endangle: number, radius: number): void;
  bar(left: number, top: number, right: number, bottom: number): void;
  bar3d(left: number, top: number, right: number, bottom: number, depth: number,
        topflag: number): void;
  floodfill(x: number, y: number, border: number): void;
  setfillstyle(pattern: number, colour: number): void;
  setfillpattern(pattern: ArrayLike<number>, colour: number): void;
  settextstyle(font: number, direction: number, charsize: number): void;
  settextjustify(horiz: number, vert: number): void;
  outtextxy(x: number, y: number, text: Text | null): void;
  outtext(text: Text | null): void;
  textwidth(text: Text | null): number;
  textheight(text: Text | null): number;
  imagesize(left: number, top: number, right: number, bottom: number): number;
  getimage(left: number, top: number, right: number, bottom: number): Uint8Array;
  putimage(left: number, top: number, image: ArrayLike<number>, op?: number): void;
  getpixel(x: number, y: number): number;
  putpixel(x: number, y: number, colour: number): void;
  zorbel_bezier(x0: number, y0: number, x1: number, y1: number, x2: number, y2: number,
                x3: number, y3: number): void;
  /** The screen's 640 * 480 colour numbers (a copy). */
  screen(): Uint8Array;
  /** In Node between initgraph and closegraph: on the virtual clock and the
   * input script (ZORBEL_GRAPHICS_INPUT); in a page, 1. */
  kbhit(): number;
  /** In Node between initgraph and closegraph: the next scripted key, or 27
   * (Esc) once the script and budget are spent; in a page, 27. */
  getch(): number;
  /** In Node between initgraph and closegraph: the virtual clock moved on,
   * resolved at once; in a page, resolved after the time. */
  delay(milliseconds: number): Promise<void>;

  moverel(dx: number, dy: number): void;
  linerel(dx: number, dy: number): void;
  setlinestyle(linestyle: number, upattern: number, thickness: number): void;
  getlinesettings(): { linestyle: number; upattern: number; thickness: number };
  setwritemode(mode: number): void;
  drawpoly(numpoints: number | ArrayLike<number>, polypoints?: ArrayLike<number>): void;
  fillpoly(numpoints: number | ArrayLike<number>, polypoints?: ArrayLike<number>): void;
  sector(x: number, y: number, stangle: number, endangle: number, xradius: number,
         yradius: number): void;
  fillellipse(x: number, y: number, xradius: number, yradius: number): void;
  getarccoords(): { x: number; y: number; xstart: number; ystart: number; xend: number;
                    yend: number };
  getaspectratio(): { xasp: number; yasp: number };
  setaspectratio(xasp: number, yasp: number): void;
  getfillpattern(): Uint8Array;
  getfillsettings(): { pattern: number; color: number };
  getviewsettings(): { left: number; top: number; right: number; bottom: number; clip: number };
  gettextsettings(): { font: number; direction: number; charsize: number; horiz: number;
                       vert: number };
  setusercharsize(multx: number, divx: number, multy: number, divy: number): void;
  detectgraph(): { driver: number; mode: number };
  getgraphmode(): number;
  setgraphmode(mode: number): void;
  getmaxmode(): number;
  getmoderange(driver: number): { lomode: number; himode: number };
  getdrivername(): string;
  getmodename(mode: number): string;
  graphdefaults(): void;
  setactivepage(page: number): void;
  setvisualpage(page: number): void;
  getpalette(): Palette;
  getdefaultpalette(): Palette;
  getpalettesize(): number;
  setpalette(colornum: number, color: number): void;
  setallpalette(palette: Palette | ArrayLike<number>): void;
  setrgbpalette(colornum: number, red: number, green: number, blue: number): void;
  COLOR(red: number, green: number, blue: number): number;
  initwindow(width: number, height: number, title?: string): number;
  ismouseclick(kind: number): number;
  getmouseclick(kind: number): { x: number; y: number };
  clearmouseclick(kind: number): void;
  mousex(): number;
  mousey(): number;
  int86(intno: number, inregs: REGS, outregs: REGS): number;
  clrscr(): void;
  clreol(): void;
  gotoxy(x: number, y: number): void;
  wherex(): number;
  wherey(): number;
  textcolor(color: number): void;
  textbackground(color: number): void;
  textattr(attribute: number): void;
  normvideo(): void;
  putch(c: number): number;
  cputs(text: Text): number;
  cprintf(format: string, ...args: unknown[]): number;
  getche(): number;
  random(num: number): number;
  randomize(): void;
  itoa(value: number, radix?: number): string;
  ltoa(value: number, radix?: number): string;
  ultoa(value: number, radix?: number): string;
  sound(frequency: number): void;
  nosound(): void;
  sleep(seconds: number): Promise<void>;
  registerbgidriver(driver: unknown): number;
  registerbgifont(font: unknown): number;
  installuserdriver(name: string, detect?: unknown): number;
  installuserfont(name: string): number;
  setgraphbufsize(size: number): number;
  gettime(): { ti_hour: number; ti_min: number; ti_sec: number; ti_hund: number };
  getdate(): { da_year: number; da_mon: number; da_day: number };
}

export declare function loadGraphics(): Promise<Graphics>;
