// What every browser test shares: the command line's folders and programs,
// the script host's words played in the page, the canvas read back and
// compared with the script host's screenshots, the page served, the browser
// launched, and the ok / not ok lines of the tests.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { chromium } = require('playwright-core');
const { readIndexedPng, coloursOfRgba, writeIndexedPng } = require('./indexed_png');

const kWidth = 640;
const kHeight = 480;
const kArrowWidth = 11;
const kArrowHeight = 17;
// Real time in the page may run slower than the script host's clock under load.
const kWaitScale = Number(process.env.ZORBEL_WEB_WAIT_SCALE || 1.5);

function option(name) {
  const at = process.argv.indexOf('--' + name);
  if (at < 0 || at + 1 >= process.argv.length) {
    throw new Error('missing --' + name);
  }
  return path.resolve(process.argv[at + 1]);
}
const webDir = option('web');
const zorbelBinary = option('zorbel');
const timingBinary = option('timing');
const workDir = option('work');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- script pieces, the same words the script host reads ---------------------
const kStart = 'wait 100\nclick 320 400\nwait 100\n';
const pick = (titleX, itemX, k) => `click ${titleX} 8\nwait 300\nclick ${itemX} ${37 + 15 * k}\nwait 100\n`;
const project = (k) => pick(100, 100, k);
const primitives = (k) => pick(200, 200, k);
const kLoad = project(1);
const kSaveAs = project(2);
const kFirstFile = 'click 319 50\nwait 200\n';
const move = (x, y) => `move ${x} ${y}\nwait 20\n`;
// Press left on a handle, move, end the drag with the right button.
const drag = (fx, fy, tx, ty) => move(fx, fy) + 'press left\nwait 20\n' + move(tx, ty) +
  'press right\nwait 20\nrelease left\nwait 20\nrelease right\nwait 20\n';
// Circle, its radius handle dragged from 100 to 150, stored with a key.
const kCircle = primitives(3) + drag(419, 239, 469, 239) + 'key a\nwait 100\n';
const saveAs = (name) => kSaveAs + `type ${name}\nkey enter\nwait 200\n`;

// --- the native script host -------------------------------------------------------
function runNative(script, dir) {
  fs.mkdirSync(dir, { recursive: true });
  const scriptPath = path.join(dir, 'script.txt');
  fs.writeFileSync(scriptPath, script);
  const run = spawnSync(zorbelBinary, [], {
    cwd: dir, env: Object.assign({}, process.env, { ZORBEL_SCRIPT: scriptPath }),
    stdio: ['ignore', 'pipe', 'pipe'], timeout: 60000,
  });
  return { status: run.status, err: String(run.stderr) };
}
function nativeShot(dir, name) {
  return readIndexedPng(fs.readFileSync(path.join(dir, name)));
}

// --- the same script in the page ------------------------------------------------------
const kKeyNames = {
  enter: 'Enter', esc: 'Escape', backspace: 'Backspace', tab: 'Tab', space: ' ',
  up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', home: 'Home',
  end: 'End', pgup: 'PageUp', pgdn: 'PageDown', ins: 'Insert', del: 'Delete',
};
function browserKey(word) {
  if (word.length === 1) {
    return word;
  }
  const lower = word.toLowerCase();
  if (kKeyNames[lower]) {
    return kKeyNames[lower];
  }
  if (/^f([1-9]|10)$/.test(lower)) {
    return 'F' + lower.slice(1);
  }
  throw new Error('unknown key ' + word);
}

async function canvasPoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return { x: box.x + (x + 0.5) * box.width / kWidth, y: box.y + (y + 0.5) * box.height / kHeight };
}

// The program has taken every event the page was given and waits again (or
// has ended): what it does next is its own doing.
async function caughtUp(page) {
  await page.waitForFunction(() => {
    const p = Module.zorbelPage;
    return p.ended || (p.waiting && p.events.length === 0);
  }, null, { timeout: 20000 });
}

// The script's N ms of the program's own time, and never less than the page
// catching up with its events: a loaded machine makes a wait longer, never
// the program's work cut short.
async function settle(page, ms) {
  await Promise.all([sleep(ms), caughtUp(page)]);
}

// Plays the script's lines in the page; `shot NAME` reads the canvas into shots[NAME].
async function play(page, script, palette, shots) {
  for (const rawLine of script.split('\n')) {
    const line = rawLine.replace(/^\s+/, '');
    if (line === '' || line.startsWith('#')) {
      continue;
    }
    const [word, ...rest] = line.split(' ');
    const argument = line.slice(word.length + 1);
    switch (word) {
      case 'wait':
        await settle(page, Number(rest[0]) * kWaitScale);
        break;
      case 'move': {
        const p = await canvasPoint(page, Number(rest[0]), Number(rest[1]));
        await page.mouse.move(p.x, p.y);
        break;
      }
      case 'press':
      case 'release':
        await (word === 'press' ? page.mouse.down({ button: rest[0] })
                                : page.mouse.up({ button: rest[0] }));
        break;
      case 'click':
      case 'rclick': {
        const button = word === 'click' ? 'left' : 'right';
        const p = await canvasPoint(page, Number(rest[0]), Number(rest[1]));
        await page.mouse.move(p.x, p.y);
        await page.mouse.down({ button });
        await caughtUp(page);
        await page.mouse.up({ button });
        await caughtUp(page);
        break;
      }
      case 'key':
        await page.keyboard.press(browserKey(argument));
        break;
      case 'type':
        for (const c of argument) {
          await page.keyboard.press(c);
        }
        break;
      case 'shot':
        shots[argument] = await readCanvas(page, palette);
        break;
      default:
        throw new Error('the page cannot play "' + line + '"');
    }
  }
}

async function readCanvas(page, palette) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return coloursOfRgba(Buffer.from(base64, 'base64'), palette);
}

// Where the canvas differs from the script host's screen. The page draws the
// mouse driver's arrow on the canvas, the script host nowhere: differences
// that fit one arrow's box and are all black or white are the arrow.
function compare(canvas, shot) {
  let differing = 0;
  let left = kWidth, top = kHeight, right = -1, bottom = -1;
  let onlyBlackWhite = true;
  for (let y = 0; y < kHeight; ++y) {
    for (let x = 0; x < kWidth; ++x) {
      const i = y * kWidth + x;
      if (canvas[i] !== shot.pixels[i]) {
        ++differing;
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
        onlyBlackWhite = onlyBlackWhite && (canvas[i] === 0 || canvas[i] === 15);
      }
    }
  }
  const arrowOnly = differing > 0 && onlyBlackWhite && right - left < kArrowWidth &&
                    bottom - top < kArrowHeight;
  return { differing, arrowOnly, box: [left, top, right, bottom] };
}
function sameScreen(canvas, shot, what) {
  const result = compare(canvas, shot);
  if (result.differing !== 0 && !result.arrowOnly) {
    const picture = path.join(workDir, what.replace(/[^A-Za-z0-9]+/g, '_') + '.canvas.png');
    fs.writeFileSync(picture, writeIndexedPng(kWidth, kHeight, canvas, shot.palette));
    throw new Error(`${what}: ${result.differing} pixels differ from the script host's screen ` +
                    `within (${result.box.join(', ')}); the canvas is in ${picture}`);
  }
  return result;
}

// --- serving the page -------------------------------------------------------------------
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
                 '.wasm': 'application/wasm', '.png': 'image/png',
                 '.webmanifest': 'application/manifest+json' };
// On a free port, or on `port` (a page served again where it was).
function serve(dir, port = 0) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// --- the browser ----------------------------------------------------------------------------
async function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile, '--remote-debugging-pipe'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');  // Chromium's sandbox refuses to run as root
  }
  return chromium.launch({ executablePath: '/usr/bin/chromium', ignoreDefaultArgs: true, args });
}

async function openEditor(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error && error.stack || error)));
  await page.goto(url);
  await waitForTitleScreen(page);
  page.problems = problems;
  return page;
}
async function waitForTitleScreen(page) {
  await page.waitForFunction(() => window.Module && Module.zorbelPage &&
                                   Module.zorbelPage.firstFrameMs !== null, null, { timeout: 20000 });
  await page.waitForFunction(() => Module.zorbelPage.waiting && Module.zorbelPage.waitTimeoutMs < 0,
                             null, { timeout: 20000 });
}

// --- the page's files -----------------------------------------------------------------------
// Every plain file of the tab's directory: name -> bytes as "1,2,3".
function directoryOf(page) {
  return page.evaluate(() => {
    const FS = Module.FS;
    const out = {};
    FS.readdir('/zorbel').forEach((name) => {
      const where = '/zorbel/' + name;
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(where).mode)) {
        out[name] = Array.from(FS.readFile(where)).join(',');
      }
    });
    return out;
  });
}

// Every record of the browser's storage: key -> bytes as "1,2,3".
function storageOf(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/zorbel');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      const store = database.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        const out = {};
        keys.result.forEach((key, k) => {
          const contents = values.result[k].contents;
          out[String(key)] = contents ? Array.from(new Uint8Array(contents)).join(',') : '<folder>';
        });
        database.close();
        resolve(out);
      };
      values.onerror = () => reject(values.error);
    };
  }));
}

// The name a page's rescue takes in its directory: the first zsaveN with
// neither file.
function freeRescueName(files) {
  let n = 1;
  while (files[`zsave${n}.zbl`] !== undefined || files[`zsave${n}.grd`] !== undefined) {
    n += 1;
  }
  return 'zsave' + n;
}

// CPU seconds (user + system) of the processes whose command line holds `mark`.
function cpuSeconds(mark) {
  const hz = Number(execFileSync('getconf', ['CLK_TCK']).toString());
  let ticks = 0;
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1');
      if (!cmdline.includes(mark)) {
        continue;
      }
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch (error) {
      // the process ended meanwhile
    }
  }
  return ticks / hz;
}

// --- the tests' lines ------------------------------------------------------------------------
const results = { passed: 0, failed: 0 };
async function test(name, body) {
  try {
    await body();
    results.passed += 1;
    console.log('ok - ' + name);
  } catch (error) {
    results.failed += 1;
    console.log('not ok - ' + name + ': ' + (error && error.stack || error));
  }
}

module.exports = {
  kWidth, kHeight, kWaitScale, webDir, zorbelBinary, timingBinary, workDir, sleep,
  kStart, pick, project, primitives, kLoad, kSaveAs, kFirstFile, move, drag, kCircle, saveAs,
  runNative, nativeShot, browserKey, canvasPoint, play, caughtUp, settle, readCanvas, compare,
  sameScreen, serve, launch, openEditor, waitForTitleScreen, directoryOf, storageOf, freeRescueName,
  cpuSeconds, results, test,
};
