// The ZORBEL graphics library for JavaScript, in browsers and in Node: the
// classic graphics calls on a 640 x 480 screen of 16 colours in memory, and
// ZORBEL drawings read and drawn exactly as the editor draws them.
//
//   import { loadGraphics, renderDrawing, drawOnCanvas } from "./zorbel-graphics.mjs";
//   const pixels = await renderDrawing(zblText, grdText);  // 640 * 480 colour numbers
//   drawOnCanvas(canvas, pixels, 2);                        // each pixel 2 x 2
//
// In Node the settings of the C library hold: ZORBEL_GRAPHICS_PNG=FILE writes
// the screen to FILE at closegraph or at the process's exit; between
// initgraph and closegraph delay(), kbhit() and getch() run on the virtual
// clock, with keys and mouse from the input script ZORBEL_GRAPHICS_INPUT and
// the budget ZORBEL_GRAPHICS_SECONDS (see zorbel-graphics(3)). There is no
// GIF output here (ZORBEL_GRAPHICS_GIF says so). A page keeps its real clock.
import createZorbelGraphics from "./zorbel-graphics-core.mjs";

export const WIDTH = 640;
export const HEIGHT = 480;

export const constants = Object.freeze({
  CURRENT_DRIVER: -1, DETECT: 0, CGA: 1, MCGA: 2, EGA: 3, EGA64: 4, EGAMONO: 5, IBM8514: 6,
  HERCMONO: 7, ATT400: 8, VGA: 9, PC3270: 10, VGALO: 0, VGAMED: 1, VGAHI: 2,
  CGAC0: 0, CGAC1: 1, CGAC2: 2, CGAC3: 3, CGAHI: 4, MCGAC0: 0, MCGAC1: 1, MCGAC2: 2,
  MCGAC3: 3, MCGAMED: 4, MCGAHI: 5, EGALO: 0, EGAHI: 1, EGA64LO: 0, EGA64HI: 1, EGAMONOHI: 3,
  HERCMONOHI: 0, ATT400C0: 0, ATT400C1: 1, ATT400C2: 2, ATT400C3: 3, ATT400MED: 4,
  ATT400HI: 5, PC3270HI: 0, IBM8514LO: 0, IBM8514HI: 1, grInvalidDeviceNum: -15,
  grOk: 0, grNoInitGraph: -1, grNotDetected: -2, grFileNotFound: -3, grInvalidDriver: -4,
  grNoLoadMem: -5, grNoScanMem: -6, grNoFloodMem: -7, grFontNotFound: -8, grNoFontMem: -9,
  grInvalidMode: -10, grError: -11, grIOerror: -12, grInvalidFont: -13, grInvalidFontNum: -14,
  grInvalidVersion: -18,
  BLACK: 0, BLUE: 1, GREEN: 2, CYAN: 3, RED: 4, MAGENTA: 5, BROWN: 6, LIGHTGRAY: 7,
  DARKGRAY: 8, LIGHTBLUE: 9, LIGHTGREEN: 10, LIGHTCYAN: 11, LIGHTRED: 12, LIGHTMAGENTA: 13,
  YELLOW: 14, WHITE: 15, MAXCOLORS: 15, BLINK: 128,
  EGA_BLACK: 0, EGA_BLUE: 1, EGA_GREEN: 2, EGA_CYAN: 3, EGA_RED: 4, EGA_MAGENTA: 5,
  EGA_LIGHTGRAY: 7, EGA_BROWN: 20, EGA_DARKGRAY: 56, EGA_LIGHTBLUE: 57, EGA_LIGHTGREEN: 58,
  EGA_LIGHTCYAN: 59, EGA_LIGHTRED: 60, EGA_LIGHTMAGENTA: 61, EGA_YELLOW: 62, EGA_WHITE: 63,
  EMPTY_FILL: 0, SOLID_FILL: 1, LINE_FILL: 2, LTSLASH_FILL: 3, SLASH_FILL: 4, BKSLASH_FILL: 5,
  LTBKSLASH_FILL: 6, HATCH_FILL: 7, XHATCH_FILL: 8, INTERLEAVE_FILL: 9, WIDE_DOT_FILL: 10,
  CLOSE_DOT_FILL: 11, USER_FILL: 12,
  DEFAULT_FONT: 0, TRIPLEX_FONT: 1, SMALL_FONT: 2, SANS_SERIF_FONT: 3, GOTHIC_FONT: 4,
  SCRIPT_FONT: 5, SIMPLEX_FONT: 6, TRIPLEX_SCR_FONT: 7, COMPLEX_FONT: 8, EUROPEAN_FONT: 9,
  BOLD_FONT: 10,
  HORIZ_DIR: 0, VERT_DIR: 1, USER_CHAR_SIZE: 0,
  LEFT_TEXT: 0, CENTER_TEXT: 1, RIGHT_TEXT: 2, BOTTOM_TEXT: 0, TOP_TEXT: 2,
  COPY_PUT: 0, XOR_PUT: 1, OR_PUT: 2, AND_PUT: 3, NOT_PUT: 4,
  SOLID_LINE: 0, DOTTED_LINE: 1, CENTER_LINE: 2, DASHED_LINE: 3, USERBIT_LINE: 4,
  NORM_WIDTH: 1, THICK_WIDTH: 3,
  WM_MOUSEMOVE: 0x200, WM_LBUTTONDOWN: 0x201, WM_LBUTTONUP: 0x202, WM_LBUTTONDBLCLK: 0x203,
  WM_RBUTTONDOWN: 0x204, WM_RBUTTONUP: 0x205, WM_RBUTTONDBLCLK: 0x206, WM_MBUTTONDOWN: 0x207,
  WM_MBUTTONUP: 0x208, WM_MBUTTONDBLCLK: 0x209,
});

// The 16 EGA colours as [r, g, b].
export const PALETTE = Object.freeze([
  [0x00, 0x00, 0x00], [0x00, 0x00, 0xaa], [0x00, 0xaa, 0x00], [0x00, 0xaa, 0xaa],
  [0xaa, 0x00, 0x00], [0xaa, 0x00, 0xaa], [0xaa, 0x55, 0x00], [0xaa, 0xaa, 0xaa],
  [0x55, 0x55, 0x55], [0x55, 0x55, 0xff], [0x55, 0xff, 0x55], [0x55, 0xff, 0xff],
  [0xff, 0x55, 0x55], [0xff, 0x55, 0xff], [0xff, 0xff, 0x55], [0xff, 0xff, 0xff],
]);

const inNode = typeof process === "object" && process.versions != null &&
               process.versions.node != null;

let corePromise = null;
function loadCore() {
  if (corePromise === null) {
    corePromise = (async () => {
      const options = {};
      if (inNode) {
        const { readFile } = await import("node:fs/promises");
        options.wasmBinary = await readFile(new URL("./zorbel-graphics-core.wasm", import.meta.url));
        Object.assign(options, await nodeRun());
      }
      return createZorbelGraphics(options);
    })();
  }
  return corePromise;
}

// The run's settings handed to the library as its environment, the input
// script at its own path in the module's files (the library reads it and
// names it in its errors), and the library's end of the run as the process's.
async function nodeRun() {
  const path = await import("node:path");
  const { readFile } = await import("node:fs/promises");
  const names = ["ZORBEL_GRAPHICS", "ZORBEL_GRAPHICS_INPUT", "ZORBEL_GRAPHICS_SECONDS",
                 "ZORBEL_GRAPHICS_GIF"];
  const settings = names.filter((n) => process.env[n]).map((n) => [n, process.env[n]]);
  const input = process.env.ZORBEL_GRAPHICS_INPUT;
  let script = null;
  if (input) {
    try {
      script = await readFile(input);
    } catch {
      script = null;  // the library says it cannot be read
    }
  }
  const cwd = process.cwd();
  return {
    preRun: [(module) => {
      for (const [name, value] of settings) {
        module.ENV[name] = value;
      }
      module.FS.mkdirTree(cwd);
      module.FS.chdir(cwd);
      if (script !== null) {
        const at = path.resolve(cwd, input);
        module.FS.mkdirTree(path.dirname(at));
        module.FS.writeFile(at, script);
      }
    }],
    print: (text) => process.stdout.write(text + "\n"),
    printErr: (text) => process.stderr.write(text + "\n"),
    quit: (status) => process.exit(status),
  };
}

// A text as the library's bytes: each character's code (0 to 255) as one
// byte, as the drawing files hold their words; a Uint8Array as itself.
function bytesOf(text) {
  if (text instanceof Uint8Array) {
    return text;
  }
  const s = String(text);
  if (inNode && !/[^\x00-\xff]/.test(s)) {
    return Buffer.from(s, "latin1");
  }
  const bytes = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) {
    const code = s.charCodeAt(i);
    bytes[i] = code < 256 ? code : 0x3f;
  }
  return bytes;
}

function withText(core, text, use) {
  if (text === null || text === undefined) {
    return use(0);
  }
  const bytes = bytesOf(text);
  const at = core._malloc(bytes.length + 1);
  core.HEAPU8.set(bytes, at);
  core.HEAPU8[at + bytes.length] = 0;
  try {
    return use(at);
  } finally {
    core._free(at);
  }
}

function cString(core, at) {
  let s = "";
  for (let i = at; core.HEAPU8[i] !== 0; ++i) {
    s += String.fromCharCode(core.HEAPU8[i]);
  }
  return s;
}

// --- PNG, for ZORBEL_GRAPHICS_PNG in Node -----------------------------------
const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) {
      c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) {
    c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(kind, data) {
  const out = new Uint8Array(12 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; ++i) {
    out[4 + i] = kind.charCodeAt(i);
  }
  out.set(data, 8);
  view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
  return out;
}

// The screen as an indexed PNG of 4 bits a pixel, pixel values the colour
// numbers (as the C library writes it): `height` rows in the 16 colours of
// `colours` ([r, g, b] each).
export function encodePng(pixels, deflate, height = HEIGHT, colours = PALETTE) {
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, WIDTH);
  view.setUint32(4, height);
  header.set([4, 3, 0, 0, 0], 8);
  const palette = new Uint8Array(colours.flat());
  const rows = new Uint8Array(height * (1 + WIDTH / 2));
  for (let y = 0, k = 0; y < height; ++y) {
    rows[k++] = 0;
    for (let x = 0; x < WIDTH; x += 2) {
      rows[k++] = ((pixels[y * WIDTH + x] & 15) << 4) | (pixels[y * WIDTH + x + 1] & 15);
    }
  }
  const parts = [new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
                 chunk("PLTE", palette), chunk("IDAT", new Uint8Array(deflate(rows))),
                 chunk("IEND", new Uint8Array(0))];
  const png = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    png.set(p, at);
    at += p.length;
  }
  return png;
}

let nodeTools = null;
async function loadNodeTools() {
  if (inNode && nodeTools === null) {
    const [fs, zlib] = await Promise.all([import("node:fs"), import("node:zlib")]);
    nodeTools = { fs, deflate: (data) => zlib.deflateSync(data) };
  }
  return nodeTools;
}

// printf's conversions for cprintf: flags - and 0, a width, a precision,
// and d i u o x X c s f e g %.
function formatted(format, args) {
  let next = 0;
  return String(format).replace(/%([-0]*)(\d*)(?:\.(\d+))?([diuoxXcsfeg%])/g,
    (all, flags, width, precision, kind) => {
      if (kind === "%") {
        return "%";
      }
      const a = args[next++];
      let text;
      switch (kind) {
        case "d": case "i": text = String(Math.trunc(Number(a))); break;
        case "u": text = String(Number(a) >>> 0); break;
        case "o": text = (Number(a) >>> 0).toString(8); break;
        case "x": text = (Number(a) >>> 0).toString(16); break;
        case "X": text = (Number(a) >>> 0).toString(16).toUpperCase(); break;
        case "c": text = typeof a === "number" ? String.fromCharCode(a) : String(a)[0] || ""; break;
        case "s": text = precision ? String(a).slice(0, Number(precision)) : String(a); break;
        case "e": text = Number(a).toExponential(precision ? Number(precision) : 6); break;
        case "g": text = String(Number(a).toPrecision(precision ? Number(precision) || 1 : 6) * 1); break;
        default: text = Number(a).toFixed(precision ? Number(precision) : 6); break;
      }
      const w = Number(width || 0);
      if (text.length < w) {
        text = flags.includes("-") ? text.padEnd(w) :
          text.padStart(w, flags.includes("0") && kind !== "s" && kind !== "c" ? "0" : " ");
      }
      return text;
    });
}

// int86's registers, as C's union REGS: x holds the words, h the bytes of
// the first four (al, ah, bl ... dh), each a view of the same numbers.
const WORDS = ["ax", "bx", "cx", "dx", "si", "di", "cflag", "flags"];
export class REGS {
  constructor() {
    this.x = Object.fromEntries(WORDS.map((w) => [w, 0]));
    const x = this.x;
    this.h = {};
    for (const [k, word] of ["ax", "bx", "cx", "dx"].entries()) {
      const low = word[0] + "l", high = word[0] + "h";
      void k;
      Object.defineProperty(this.h, low, {
        enumerable: true,
        get: () => x[word] & 0xff,
        set: (v) => { x[word] = (x[word] & 0xff00) | (v & 0xff); },
      });
      Object.defineProperty(this.h, high, {
        enumerable: true,
        get: () => (x[word] >> 8) & 0xff,
        set: (v) => { x[word] = (x[word] & 0xff) | ((v & 0xff) << 8); },
      });
    }
  }
}

// The linked-in drivers and fonts (registerbgidriver's and registerbgifont's
// arguments) and the numbers registering them gives.
const LINKED_IN = { EGAVGA_driver: 9, CGA_driver: 1, Herc_driver: 7, ATT_driver: 8,
                    PC3270_driver: 10, IBM8514_driver: 6, triplex_font: 1, small_font: 2,
                    sansserif_font: 3, gothic_font: 4 };
const linkedIn = Object.fromEntries(
  Object.keys(LINKED_IN).map((name) => [name, Object.freeze({ linkedIn: name })]));

// A call of the core that takes `count` numbers, each made a whole number.
// Written out for the usual counts: the rest parameter and map() of the
// general form cost more than a putpixel itself.
function wholeNumberCall(f, count) {
  switch (count) {
    case 0: return () => f();
    case 1: return (a) => f(a | 0);
    case 2: return (a, b) => f(a | 0, b | 0);
    case 3: return (a, b, c) => f(a | 0, b | 0, c | 0);
    case 4: return (a, b, c, d) => f(a | 0, b | 0, c | 0, d | 0);
    case 5: return (a, b, c, d, e) => f(a | 0, b | 0, c | 0, d | 0, e | 0);
    case 6: return (a, b, c, d, e, g) => f(a | 0, b | 0, c | 0, d | 0, e | 0, g | 0);
    default: return (...args) => f(...args.map((a) => a | 0));
  }
}

// --- the graphics calls -----------------------------------------------------
// The calls with their C names and meanings (see zorbel-graphics(3)), with
// those of <conio.h> and <dos.h>; where C passes a pointer, JavaScript passes
// or gets a value: initgraph() gives {driver, mode}, getimage() gives a
// Uint8Array, putimage() and setfillpattern() take one, and the calls that
// fill a structure give an object with its fields (getlinesettings() gives
// {linestyle, upattern, thickness}). Every call is bound, so
//   const { initgraph, line, getch } = await loadGraphics();
// calls them as plain functions. delay() and sleep() give Promises. In a
// page nothing waits for a key: kbhit() is 1, getch() gives 27 (Esc), the
// Promises resolve after the time, and there is no mouse (int86's reset
// answers 0, no click comes). In Node, between initgraph and closegraph,
// they are the C library's on its virtual clock, keys and mouse from the
// input script (the Promises resolved at once). The text-mode calls write
// plain text to the console (standard output in Node); there is no sound.
export class Graphics {
  constructor(core, tools) {
    this.core = core;
    this.tools = tools;
    Object.assign(this, constants);
    // The calls that take numbers only, with how many.
    const plain = { graphresult: 0, cleardevice: 0, setviewport: 5, clearviewport: 0,
      getmaxx: 0, getmaxy: 0, getmaxcolor: 0, setbkcolor: 1, getbkcolor: 0, setcolor: 1,
      getcolor: 0, line: 4, moveto: 2, lineto: 2, getx: 0, gety: 0, rectangle: 4, circle: 3,
      arc: 5, ellipse: 6, pieslice: 5, bar: 4, bar3d: 6, floodfill: 3, setfillstyle: 2,
      settextstyle: 3, settextjustify: 2, getpixel: 2, putpixel: 3, zorbel_bezier: 8,
      moverel: 2, linerel: 2, setlinestyle: 3, setwritemode: 1, sector: 6, fillellipse: 4,
      setaspectratio: 2, setusercharsize: 4, restorecrtmode: 0, getgraphmode: 0,
      setgraphmode: 1, getmaxmode: 0, graphdefaults: 0, setactivepage: 1, setvisualpage: 1,
      getpalettesize: 0, setpalette: 2, setrgbpalette: 4, ismouseclick: 1, clearmouseclick: 1,
      mousex: 0, mousey: 0, clrscr: 0, clreol: 0, gotoxy: 2, wherex: 0, wherey: 0,
      textcolor: 1, textbackground: 1, textattr: 1, normvideo: 0, putch: 1 };
    for (const [name, count] of Object.entries(plain)) {
      this[name] = wholeNumberCall(core["_" + name], count);
    }
    this.imagesize = (l, t, r, b) => core._imagesize(l | 0, t | 0, r | 0, b | 0) >>> 0;
    this.virtualClock = false;
    Object.assign(this, linkedIn);
    this.graphBufferSize = 4096;
    this.random = (n) => core._zorbel_random(n | 0);
    this.COLOR = (r, g, b) => core._zorbel_nearest_color(r | 0, g | 0, b | 0);
    for (const name of Object.getOwnPropertyNames(Graphics.prototype)) {
      if (name !== "constructor") {
        this[name] = this[name].bind(this);
      }
    }
    if (inNode && tools && !Graphics.exitHooked) {
      Graphics.exitHooked = true;
      process.on("exit", () => {
        if (Graphics.active !== null) {
          Graphics.active.writeAskedPng();
        }
      });
    }
  }

  initgraph(driver = constants.DETECT, mode = 0, path = "") {
    const core = this.core;
    const at = core._malloc(8);
    const heap = new Int32Array(core.HEAPU8.buffer, at, 2);
    heap[0] = driver | 0;
    heap[1] = mode | 0;
    withText(core, path, (p) => core._initgraph(at, at + 4, p));
    const after = new Int32Array(core.HEAPU8.buffer, at, 2);
    const result = { driver: after[0], mode: after[1] };
    core._free(at);
    Graphics.active = this;
    this.virtualClock = inNode && result.driver === constants.VGA;
    return result;
  }

  grapherrormsg(code) {
    return cString(this.core, this.core._grapherrormsg(code | 0));
  }

  closegraph() {
    this.writeAskedPng();
    this.core._closegraph();
    Graphics.active = null;
    this.virtualClock = false;
  }

  initwindow(width, height) {
    const started = this.core._zorbel_initwindow(width | 0, height | 0);
    Graphics.active = this;
    this.virtualClock = inNode && started === 0;
    return started;
  }

  // Fills `count` ints through a C call given their address; gives them.
  ints(count, call) {
    const at = this.core._malloc(4 * count);
    try {
      call(at);
      return Array.from(new Int32Array(this.core.HEAPU8.buffer, at, count));
    } finally {
      this.core._free(at);
    }
  }

  getlinesettings() {
    const [linestyle, upattern, thickness] = this.ints(3, (p) => this.core._getlinesettings(p));
    return { linestyle, upattern: upattern >>> 0, thickness };
  }

  getarccoords() {
    const [x, y, xstart, ystart, xend, yend] = this.ints(6, (p) => this.core._getarccoords(p));
    return { x, y, xstart, ystart, xend, yend };
  }

  getfillsettings() {
    const [pattern, color] = this.ints(2, (p) => this.core._getfillsettings(p));
    return { pattern, color };
  }

  gettextsettings() {
    const [font, direction, charsize, horiz, vert] =
      this.ints(5, (p) => this.core._gettextsettings(p));
    return { font, direction, charsize, horiz, vert };
  }

  getviewsettings() {
    const [left, top, right, bottom, clip] = this.ints(5, (p) => this.core._getviewsettings(p));
    return { left, top, right, bottom, clip };
  }

  getaspectratio() {
    const [xasp, yasp] = this.ints(2, (p) => this.core._getaspectratio(p, p + 4));
    return { xasp, yasp };
  }

  detectgraph() {
    return { driver: constants.VGA, mode: constants.VGAHI };
  }

  getmoderange(driver) {
    const [lomode, himode] = this.ints(2, (p) => this.core._getmoderange(driver | 0, p, p + 4));
    return { lomode, himode };
  }

  getmouseclick(kind) {
    const [x, y] = this.ints(2, (p) => this.core._getmouseclick(kind | 0, p, p + 4));
    return { x, y };
  }

  getdrivername() {
    return cString(this.core, this.core._getdrivername());
  }

  getmodename(mode) {
    return cString(this.core, this.core._getmodename(mode | 0));
  }

  getfillpattern() {
    const at = this.core._malloc(8);
    this.core._getfillpattern(at);
    const rows = this.core.HEAPU8.slice(at, at + 8);
    this.core._free(at);
    return rows;
  }

  // drawpoly(4, [x0, y0, ... x3, y3]), or drawpoly([x0, y0, ...]).
  polygon(call, numpoints, polypoints) {
    if (polypoints === undefined) {
      polypoints = numpoints;
      numpoints = polypoints.length >> 1;
    }
    const n = numpoints | 0;
    if (n < 0 || polypoints.length < 2 * n) {
      throw new RangeError("polypoints holds fewer than numpoints (x, y) pairs");
    }
    const at = this.core._malloc(8 * Math.max(1, n));
    new Int32Array(this.core.HEAPU8.buffer, at, 2 * n).set(
      Array.from(polypoints).slice(0, 2 * n).map((v) => v | 0));
    try {
      call(n, at);
    } finally {
      this.core._free(at);
    }
  }

  drawpoly(numpoints, polypoints) {
    this.polygon((n, p) => this.core._drawpoly(n, p), numpoints, polypoints);
  }

  fillpoly(numpoints, polypoints) {
    this.polygon((n, p) => this.core._fillpoly(n, p), numpoints, polypoints);
  }

  paletteAt(at) {
    const bytes = this.core.HEAPU8;
    return { size: bytes[at], colors: Array.from(new Int8Array(bytes.buffer, at + 1, 16)) };
  }

  getpalette() {
    const at = this.core._malloc(17);
    this.core._getpalette(at);
    const palette = this.paletteAt(at);
    this.core._free(at);
    return palette;
  }

  getdefaultpalette() {
    return this.paletteAt(this.core._getdefaultpalette());
  }

  // A {size, colors} palette, or the 16 colours alone (-1 keeps an entry).
  setallpalette(palette) {
    const colors = Array.from(Array.isArray(palette) ? palette : palette.colors).slice(0, 16);
    const at = this.core._malloc(17);
    this.core.HEAPU8[at] = colors.length;
    new Int8Array(this.core.HEAPU8.buffer, at + 1, 16).set(colors.map((c) => c | 0));
    this.core._setallpalette(at);
    this.core._free(at);
  }

  int86(intno, inregs, outregs) {
    const at = this.core._malloc(16);
    const words = new Uint16Array(this.core.HEAPU8.buffer, at, 8);
    words.set(WORDS.map((w) => inregs.x[w] & 0xffff));
    const ax = this.core._int86(intno | 0, at, at);
    const after = new Uint16Array(this.core.HEAPU8.buffer, at, 8);
    WORDS.forEach((w, i) => { outregs.x[w] = after[i]; });
    this.core._free(at);
    return ax;
  }

  cputs(text) {
    return withText(this.core, text, (p) => this.core._cputs(p));
  }

  cprintf(format, ...args) {
    const text = formatted(format, args);
    this.cputs(text);
    return text.length;
  }

  getche() {
    const key = this.getch();
    this.putch(key);
    return key;
  }

  randomize() {
    this.core._srand(Date.now() >>> 0);
  }

  itoa(value, radix = 10) {
    const v = Math.trunc(Number(value));
    return (radix !== 10 && v < 0 ? v >>> 0 : v).toString(radix);
  }

  ltoa(value, radix = 10) {
    return this.itoa(value, radix);
  }

  ultoa(value, radix = 10) {
    return (Math.trunc(Number(value)) >>> 0).toString(radix);
  }

  registerbgidriver(driver) {
    const name = driver && driver.linkedIn;
    return name && name.endsWith("_driver") ? LINKED_IN[name] : constants.grInvalidDriver;
  }

  registerbgifont(font) {
    const name = font && font.linkedIn;
    return name && name.endsWith("_font") ? LINKED_IN[name] : constants.grInvalidFontNum;
  }

  // Driver and font files cannot be loaded.
  installuserdriver() {
    return constants.grError;
  }

  installuserfont() {
    return constants.grError;
  }

  setgraphbufsize(size) {
    const last = this.graphBufferSize;
    this.graphBufferSize = size >>> 0;
    return last;
  }

  sound() {}

  nosound() {}

  sleep(seconds) {
    return this.delay(1000 * Math.max(0, seconds | 0));
  }

  gettime() {
    const now = new Date();
    return { ti_hour: now.getHours(), ti_min: now.getMinutes(), ti_sec: now.getSeconds(),
             ti_hund: Math.floor(now.getMilliseconds() / 10) };
  }

  getdate() {
    const now = new Date();
    return { da_year: now.getFullYear(), da_mon: now.getMonth() + 1, da_day: now.getDate() };
  }

  // The page shown, its rows and colours, as the window or a PNG shows them.
  shownScreen() {
    const core = this.core;
    const rows = core._zorbel_shown_rows();
    const at = core._zorbel_visual_screen();
    const colours = core.HEAPU8.slice(core._zorbel_shown_palette(),
                                      core._zorbel_shown_palette() + 48);
    const palette = [];
    for (let n = 0; n < 16; ++n) {
      palette.push([colours[3 * n], colours[3 * n + 1], colours[3 * n + 2]]);
    }
    return { pixels: core.HEAPU8.slice(at, at + WIDTH * rows), rows, palette };
  }

  setfillpattern(pattern, colour) {
    const rows = Uint8Array.from(pattern);
    if (rows.length !== 8) {
      throw new RangeError("a fill pattern is 8 bytes");
    }
    withText(this.core, rows, (p) => this.core._setfillpattern(p, colour | 0));
  }

  outtextxy(x, y, text) {
    withText(this.core, text, (p) => this.core._outtextxy(x | 0, y | 0, p));
  }

  outtext(text) {
    withText(this.core, text, (p) => this.core._outtext(p));
  }

  textwidth(text) {
    return withText(this.core, text, (p) => this.core._textwidth(p));
  }

  textheight(text) {
    return withText(this.core, text, (p) => this.core._textheight(p));
  }

  getimage(left, top, right, bottom) {
    const size = this.imagesize(left, top, right, bottom);
    if (size === 0) {
      return new Uint8Array(0);
    }
    const at = this.core._malloc(size);
    this.core._getimage(left | 0, top | 0, right | 0, bottom | 0, at);
    const image = this.core.HEAPU8.slice(at, at + size);
    this.core._free(at);
    return image;
  }

  putimage(left, top, image, op = constants.COPY_PUT) {
    const bytes = Uint8Array.from(image);
    if (bytes.length < 4 || bytes.length < 4 + (bytes[0] | (bytes[1] << 8)) *
                                               (bytes[2] | (bytes[3] << 8))) {
      throw new RangeError("the image is shorter than its header says");
    }
    withText(this.core, bytes, (p) => this.core._putimage(left | 0, top | 0, p, op | 0));
  }

  // The screen's 640 * 480 colour numbers, row after row (a copy).
  screen() {
    const at = this.core._zorbel_screen();
    return this.core.HEAPU8.slice(at, at + WIDTH * HEIGHT);
  }

  kbhit() {
    return this.virtualClock ? this.core._kbhit() : 1;
  }

  getch() {
    return this.virtualClock ? this.core._getch() : 27;
  }

  delay(milliseconds) {
    const ms = Math.max(0, milliseconds | 0);
    if (this.virtualClock) {
      this.core._delay(ms);
      return Promise.resolve();
    }
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  writeAskedPng() {
    const path = inNode ? process.env.ZORBEL_GRAPHICS_PNG : "";
    if (!path || !this.tools || Graphics.active !== this) {
      return;
    }
    const shown = this.shownScreen();
    this.tools.fs.writeFileSync(path, encodePng(shown.pixels, this.tools.deflate, shown.rows,
                                                shown.palette));
  }
}
Graphics.active = null;
Graphics.exitHooked = false;

let graphicsPromise = null;

// The graphics calls (one screen for the whole page or process).
export function loadGraphics() {
  if (graphicsPromise === null) {
    graphicsPromise = Promise.all([loadCore(), loadNodeTools()]).then(
      ([core, tools]) => new Graphics(core, tools));
  }
  return graphicsPromise;
}

// --- drawings ----------------------------------------------------------------
const DRAWING_BYTES = 8 + 100 * 66;
const NUMBERS = ["x1", "x2", "y1", "y2", "pangolo", "fangolo", "raggio", "curv"];

// A drawing or grid text the editor would refuse: file, line (0 when the
// fault is not at a line) and what is wrong; the message is "FILE:LINE: why".
export class DrawingError extends Error {
  constructor(message) {
    super(message);
    this.name = "DrawingError";
    const found = /^(.*?):(\d+): ([\s\S]*)$/.exec(message) || /^(.*?): ([\s\S]*)$/.exec(message);
    this.file = found ? found[1] : "";
    this.line = found && found.length === 4 ? Number(found[2]) : 0;
    this.why = found ? found[found.length - 1] : message;
  }
}

// Memory kept in the module for the drawing calls: the drawing, its error,
// the pixels, and the texts (grown as needed).
const scratch = { drawing: 0, error: 0, pixels: 0, text: 0, textSize: 0 };
function scratchOf(core) {
  if (scratch.drawing === 0) {
    scratch.drawing = core._malloc(DRAWING_BYTES);
    scratch.error = core._malloc(1024);
    scratch.pixels = core._malloc(WIDTH * HEIGHT);
  }
  return scratch;
}

// The texts one after another in scratch memory, each ending in 0; their
// addresses (0 for a missing one).
function placeTexts(core, texts) {
  const all = texts.map((t) => (t === null || t === undefined ? null : bytesOf(t)));
  const size = all.reduce((n, b) => n + (b ? b.length + 1 : 0), 0);
  if (size > scratch.textSize) {
    if (scratch.text !== 0) {
      core._free(scratch.text);
    }
    scratch.textSize = Math.max(size, 2 * scratch.textSize, 4096);
    scratch.text = core._malloc(scratch.textSize);
  }
  let at = scratch.text;
  return all.map((bytes) => {
    if (bytes === null) {
      return 0;
    }
    const start = at;
    core.HEAPU8.set(bytes, at);
    core.HEAPU8[at + bytes.length] = 0;
    at += bytes.length + 1;
    return start;
  });
}

function readInto(core, zblText, grdText, name) {
  const s = scratchOf(core);
  const [z, g, n] = placeTexts(core, [zblText, grdText, name]);
  if (core._zorbel_read_drawing_text(z, g, n, s.drawing, s.error, 1024) !== 0) {
    throw new DrawingError(cString(core, s.error));
  }
  return s.drawing;
}

function word(bytes) {
  let s = "";
  for (const b of bytes) {
    if (b === 0) {
      break;
    }
    s += String.fromCharCode(b);
  }
  return s;
}

// The records and grid of a drawing file's text and its grid file's text (no
// grid text: the DEFAULT grid), as the editor's Load reads them.
export async function readDrawing(zblText, grdText = null, name = "drawing.zbl") {
  const core = await loadCore();
  const at = readInto(core, zblText, grdText, name);
  const view = new DataView(core.HEAPU8.buffer, at, DRAWING_BYTES);
  const records = [];
  for (let k = 0; k < view.getInt32(0, true); ++k) {
    const base = 8 + 66 * k;
    const record = {};
    const bytes = core.HEAPU8.subarray(at + base + 16, at + base + 66);
    record.kind = word(bytes.subarray(0, 10));
    NUMBERS.forEach((n, i) => { record[n] = view.getInt16(base + 2 * i, true); });
    record.text = word(bytes.subarray(10, 50));
    records.push(record);
  }
  return { records, range: view.getInt16(4, true), approximation: view.getInt16(6, true) };
}

// The drawing as the editor shows it after Refresh: 640 * 480 colour
// numbers, row after row. Draws on the module's screen. `into` (a Uint8Array
// of 640 * 480) takes the pixels instead of a new array, for a program that
// renders many drawings.
export async function renderDrawing(zblText, grdText = null, { grid = false, name, into } = {}) {
  const core = await loadCore();
  const at = readInto(core, zblText, grdText, name || "drawing.zbl");
  core._zorbel_render_drawing(at, grid ? 1 : 0, scratch.pixels);
  const pixels = core.HEAPU8.subarray(scratch.pixels, scratch.pixels + WIDTH * HEIGHT);
  if (into !== undefined) {
    if (!(into instanceof Uint8Array) || into.length !== WIDTH * HEIGHT) {
      throw new RangeError("into is a Uint8Array of 640 * 480");
    }
    into.set(pixels);
    return into;
  }
  return pixels.slice();
}

// Draws colour numbers onto a canvas, every pixel as scale x scale pixels
// (a whole number from 1); the canvas takes the picture's size.
export function drawOnCanvas(canvas, pixels, scale = 1) {
  const s = Math.trunc(scale);
  if (!(s >= 1)) {
    throw new RangeError("the scale is a whole number from 1");
  }
  canvas.width = WIDTH * s;
  canvas.height = HEIGHT * s;
  const context = canvas.getContext("2d");
  const image = context.createImageData(WIDTH * s, HEIGHT * s);
  const out = new Uint32Array(image.data.buffer);
  const little = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
  const colours = PALETTE.map(([r, g, b]) =>
    little ? ((0xff << 24) | (b << 16) | (g << 8) | r) >>> 0 : ((r << 24) | (g << 16) | (b << 8) | 0xff) >>> 0);
  for (let y = 0; y < HEIGHT; ++y) {
    const row = new Uint32Array(WIDTH * s);
    for (let x = 0; x < WIDTH; ++x) {
      row.fill(colours[pixels[y * WIDTH + x] & 15], x * s, x * s + s);
    }
    for (let k = 0; k < s; ++k) {
      out.set(row, (y * s + k) * WIDTH * s);
    }
  }
  context.putImageData(image, 0, 0);
}
