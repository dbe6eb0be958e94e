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
  grOk: 0, grNoInitGraph: -1, grNotDetected: -2, grFileNotFound: -3, grInvalidDriver: -4,
  grNoLoadMem: -5, grNoScanMem: -6, grNoFloodMem: -7, grFontNotFound: -8, grNoFontMem: -9,
  grInvalidMode: -10, grError: -11, grIOerror: -12, grInvalidFont: -13, grInvalidFontNum: -14,
  grInvalidVersion: -18,
  BLACK: 0, BLUE: 1, GREEN: 2, CYAN: 3, RED: 4, MAGENTA: 5, BROWN: 6, LIGHTGRAY: 7,
  DARKGRAY: 8, LIGHTBLUE: 9, LIGHTGREEN: 10, LIGHTCYAN: 11, LIGHTRED: 12, LIGHTMAGENTA: 13,
  YELLOW: 14, WHITE: 15, MAXCOLORS: 15,
  EMPTY_FILL: 0, SOLID_FILL: 1, LINE_FILL: 2, LTSLASH_FILL: 3, SLASH_FILL: 4, BKSLASH_FILL: 5,
  LTBKSLASH_FILL: 6, HATCH_FILL: 7, XHATCH_FILL: 8, INTERLEAVE_FILL: 9, WIDE_DOT_FILL: 10,
  CLOSE_DOT_FILL: 11, USER_FILL: 12,
  DEFAULT_FONT: 0, TRIPLEX_FONT: 1, SMALL_FONT: 2, SANS_SERIF_FONT: 3, GOTHIC_FONT: 4,
  HORIZ_DIR: 0, VERT_DIR: 1, USER_CHAR_SIZE: 0,
  LEFT_TEXT: 0, CENTER_TEXT: 1, RIGHT_TEXT: 2, BOTTOM_TEXT: 0, TOP_TEXT: 2,
  COPY_PUT: 0, XOR_PUT: 1, OR_PUT: 2, AND_PUT: 3, NOT_PUT: 4,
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
// numbers (as the C library writes it).
export function encodePng(pixels, deflate) {
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, WIDTH);
  view.setUint32(4, HEIGHT);
  header.set([4, 3, 0, 0, 0], 8);
  const palette = new Uint8Array(PALETTE.flat());
  const rows = new Uint8Array(HEIGHT * (1 + WIDTH / 2));
  for (let y = 0, k = 0; y < HEIGHT; ++y) {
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
// The calls with their C names and meanings (see zorbel-graphics(3)); where C
// passes a pointer, JavaScript passes or gets a value: initgraph() gives
// {driver, mode}, getimage() gives a Uint8Array, putimage() and
// setfillpattern() take one. delay() gives a Promise. In a page nothing
// waits for a key: kbhit() is 1, getch() gives 27 (Esc), and delay's Promise
// resolves after the time; in Node, between initgraph and closegraph, they
// are the C library's, on the virtual clock (delay's Promise resolved at
// once).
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
      settextstyle: 3, settextjustify: 2, getpixel: 2, putpixel: 3, zorbel_bezier: 8 };
    for (const [name, count] of Object.entries(plain)) {
      this[name] = wholeNumberCall(core["_" + name], count);
    }
    this.imagesize = (l, t, r, b) => core._imagesize(l | 0, t | 0, r | 0, b | 0) >>> 0;
    this.virtualClock = false;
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

  restorecrtmode() {
    this.closegraph();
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
    this.tools.fs.writeFileSync(path, encodePng(this.screen(), this.tools.deflate));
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
