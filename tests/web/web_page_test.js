// The web page in a real headless Chromium (Debian's), driven through the
// DevTools protocol with playwright-core: the same user actions played in the
// page and given to the script host of the native build, the canvas read back
// and compared with the script host's screenshots; files kept across a
// reload; an upload; the idle CPU of the tab; and the page's speed figures.
//   node web_page_test.js --web build/web --zorbel build/release/src/shell/zorbel
//        --timing build/release/bench/rubber_band_timing --work DIR
// Prints one "ok"/"not ok" line per test and "web: N passed, M failed" last.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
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
        await sleep(Number(rest[0]) * kWaitScale);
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
        await sleep(50 * kWaitScale);
        await page.mouse.up({ button });
        await sleep(50 * kWaitScale);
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
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve(dir) {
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
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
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
  await sleep(200);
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

// --- the tests ---------------------------------------------------------------------------------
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

async function main() {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-chromium-'));
  const browser = await launch(profile);
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
  try {
    // The title screen as the script host shows it gives the palette too.
    const titleDir = path.join(workDir, 'title');
    const titleRun = runNative('wait 100\nshot title.png\n', titleDir);
    if (titleRun.status !== 3) {
      throw new Error('the script host did not run: ' + titleRun.err);
    }
    const nativeTitle = nativeShot(titleDir, 'title.png');
    const palette = nativeTitle.palette;
    let page = null;
    let loadToTitleMs = null;

    await test('the page shows the title screen the script host shows', async () => {
      page = await openEditor(context, url);
      loadToTitleMs = await page.evaluate(() => Module.zorbelPage.firstFrameMs);
      sameScreen(await readCanvas(page, palette), nativeTitle, 'title screen');
      const scale = await page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        return [box.width / 640, box.height / 480, getComputedStyle(
          document.getElementById('screen')).imageRendering];
      });
      if (scale[0] !== scale[1] || scale[0] !== Math.floor(scale[0]) || scale[2] !== 'pixelated') {
        throw new Error('the canvas is not shown at a whole scale, pixelated: ' + scale);
      }
    });

    await test('a circle drawn with a handle drag and a key matches the script host', async () => {
      const script = kStart + kCircle + 'shot circle.png\n';
      const dir = path.join(workDir, 'circle');
      runNative(script, dir);
      const shots = {};
      await play(page, script, palette, shots);
      const result = sameScreen(shots['circle.png'], nativeShot(dir, 'circle.png'), 'circle');
      const lit = shots['circle.png'][239 * kWidth + 469];
      if (lit !== 15) {
        throw new Error('no circle of radius 150 on the canvas');
      }
      console.log(`# circle: canvas equals the script host's screen${result.differing ? ' but for the arrow' : ''}`);
    });

    await test('leaving the page with objects asks first; a saved drawing comes back after a reload', async () => {
      const dir = path.join(workDir, 'reload');
      runNative(kStart + kCircle + saveAs('web1') + 'shot saved.png\n', dir);
      runNative(kStart + kLoad + kFirstFile + 'shot loaded.png\n', dir);
      const shots = {};
      await play(page, saveAs('web1') + 'shot saved.png\n', palette, shots);
      sameScreen(shots['saved.png'], nativeShot(dir, 'saved.png'), 'after Save as..');
      await page.waitForFunction(() => Module.zorbelPage.filesSettled(), null, { timeout: 10000 });
      const dialogs = [];
      page.on('dialog', (dialog) => { dialogs.push(dialog.type()); dialog.accept(); });
      await page.reload();
      if (dialogs.indexOf('beforeunload') < 0) {
        throw new Error('the reload asked no question with one object in the drawing');
      }
      await waitForTitleScreen(page);
      await play(page, kStart + kLoad + kFirstFile + 'shot loaded.png\n', palette, shots);
      sameScreen(shots['loaded.png'], nativeShot(dir, 'loaded.png'), 'loaded after the reload');
      sameScreen(shots['loaded.png'], nativeShot(dir, 'saved.png'), 'loaded against saved');
      const dirty = await page.evaluate(() => Module.zorbelPage.leaveQuestion);
      if (!dirty) {
        throw new Error('the loaded drawing does not make leaving ask');
      }
    });

    await test('a downloaded drawing file holds the bytes the script host saves', async () => {
      const expected = fs.readFileSync(path.join(workDir, 'reload', 'web1.zbl'));
      await page.selectOption('#files', 'web1.zbl');
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
      const got = fs.readFileSync(await download.path());
      if (!got.equals(expected)) {
        throw new Error('the download differs from the saved file');
      }
    });

    await test('an uploaded .zbl loads through the picker as the script host loads it', async () => {
      const dir = path.join(workDir, 'upload');
      fs.mkdirSync(dir, { recursive: true });
      // A line and a circle on the DEFAULT grid; the name sorts before web1.
      const zbl = ['l', 100, 200, 100, 200, 0, 0, 0, 0, '*', 'c', 400, 0, 300, 0, 0, 0, 60, 0, '*']
        .join('\r\n') + '\r\n';
      fs.writeFileSync(path.join(dir, 'upload.zbl'), zbl);
      fs.writeFileSync(path.join(dir, 'upload.grd'), '1\r\n0\r\n');
      fs.copyFileSync(path.join(workDir, 'reload', 'web1.zbl'), path.join(dir, 'web1.zbl'));
      fs.copyFileSync(path.join(workDir, 'reload', 'web1.grd'), path.join(dir, 'web1.grd'));
      const script = kStart + kLoad + kFirstFile + 'shot uploaded.png\n';
      runNative(script, dir);
      await page.reload();
      await waitForTitleScreen(page);
      await page.setInputFiles('#upload', [
        { name: 'upload.zbl', mimeType: 'application/octet-stream', buffer: Buffer.from(zbl) },
        { name: 'upload.grd', mimeType: 'application/octet-stream', buffer: Buffer.from('1\r\n0\r\n') },
      ]);
      await page.waitForFunction(() => Module.zorbelPage.filesSettled() &&
        Array.from(document.querySelectorAll('#files option')).some((o) => o.value === 'upload.zbl'),
        null, { timeout: 10000 });
      const shots = {};
      await play(page, script, palette, shots);
      sameScreen(shots['uploaded.png'], nativeShot(dir, 'uploaded.png'), 'the uploaded drawing');
      if (shots['uploaded.png'][150 * kWidth + 150] !== 15) {
        throw new Error('the uploaded line is not on the canvas');
      }
    });

    await test('Print\'s stream downloads as the lpt1.prn the script host writes', async () => {
      const dir = path.join(workDir, 'upload');
      fs.rmSync(path.join(dir, 'lpt1.prn'), { force: true });
      runNative(kStart + kLoad + kFirstFile + project(3) + 'wait 1000\n', dir);
      const expected = fs.readFileSync(path.join(dir, 'lpt1.prn'));
      await play(page, project(3) + 'wait 1000\n', palette, {});
      await page.waitForFunction(() => Module.zorbelPage.filesSettled() &&
        !document.getElementById('download-print').disabled, null, { timeout: 10000 });
      const [download] = await Promise.all([page.waitForEvent('download'),
                                            page.click('#download-print')]);
      const got = fs.readFileSync(await download.path());
      if (download.suggestedFilename() !== 'lpt1.prn' || !got.equals(expected)) {
        throw new Error(`the print stream differs (${got.length} bytes, ${expected.length} expected)`);
      }
    });

    await test('Dos-Shell says it is not available in a web page and returns', async () => {
      const shots = {};
      // The arrow rests at the same place in both pictures compared.
      await play(page, move(600, 300) + 'shot before.png\n' + project(4) +
                       'wait 1000\nshot notice.png\nwait 3000\n' + move(601, 300) + move(600, 300) +
                       'shot after.png\n', palette, shots);
      const notice = shots['notice.png'];
      let lit = 0;
      for (let y = 10; y < 18; ++y) {
        for (let x = 5; x < 5 + 8 * 'Dos-Shell: not available in a web page'.length; ++x) {
          lit += notice[y * kWidth + x] === 3 ? 1 : 0;
        }
      }
      if (lit < 100) {
        throw new Error('no notice in the message port');
      }
      sameScreen(shots['after.png'], { pixels: shots['before.png'], palette }, 'after Dos-Shell');
    });

    let idle = null;
    await test('the idle tab costs next to no CPU over 10 s', async () => {
      // A busy wait would hold a whole core; the goal is under 2 %.
      await page.mouse.move(10, 10);
      await sleep(1000);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
        .find((m) => m.name === 'TaskDuration').value;
      const tasksBefore = await taskSeconds();
      const cpuBefore = cpuSeconds('--type=renderer');
      const started = Date.now();
      await sleep(10000);
      const seconds = (Date.now() - started) / 1000;
      idle = {
        renderer: 100 * (cpuSeconds('--type=renderer') - cpuBefore) / seconds,
        tasks: 100 * (await taskSeconds() - tasksBefore) / seconds,
      };
      if (idle.renderer > 50 || idle.tasks > 50) {
        throw new Error(`the idle page keeps a core busy: ${idle.renderer.toFixed(1)} %`);
      }
    });

    await test('Quit ends the program and leaving asks no more', async () => {
      // The table holds the uploaded drawing: the confirmation box, then "Y".
      await play(page, project(7) + 'wait 100\nclick 125 115\nwait 500\n', palette, {});
      await page.waitForFunction(() => Module.zorbelPage.ended, null, { timeout: 10000 });
      const state = await page.evaluate(() => [Module.zorbelPage.exitCode,
                                               document.getElementById('ended').textContent]);
      if (state[0] !== 0 || !/Reload the page/.test(state[1])) {
        throw new Error('the end shows ' + state);
      }
      let asked = false;
      page.on('dialog', (dialog) => { asked = true; dialog.accept(); });
      await page.reload();
      await waitForTitleScreen(page);
      if (asked) {
        throw new Error('leaving the ended program asked the question');
      }
    });

    await test('the page raised no script error', async () => {
      if (page.problems.length > 0) {
        throw new Error(page.problems.join('; '));
      }
    });

    // --- speed, reported beside its goals ---
    const wasmBytes = fs.statSync(path.join(webDir, 'zorbel.wasm')).size;
    const timingPage = await context.newPage();
    await timingPage.goto(url + 'bench/rubber_band.html');
    await timingPage.waitForFunction(() => document.title === 'done', null, { timeout: 60000 });
    const pageLine = await timingPage.evaluate(() => document.getElementById('out').textContent);
    const nativeLine = execFileSync(timingBinary).toString();
    const microseconds = (text) => Number((/step: ([0-9.]+) us/.exec(text) || [])[1]);
    const pageStep = microseconds(pageLine);
    const nativeStep = microseconds(nativeLine);
    if (loadToTitleMs !== null) {
      console.log(`# speed: load to title screen ${loadToTitleMs.toFixed(0)} ms (goal < 1000 ms)`);
    }
    console.log(`# speed: zorbel.wasm ${(wasmBytes / 1048576).toFixed(2)} MB (goal < 2 MB)`);
    console.log(`# speed: rubber-band step in the page ${pageStep.toFixed(1)} us, native ` +
                `${nativeStep.toFixed(1)} us: ${(pageStep / nativeStep).toFixed(2)}x (goal < 3x)`);
    if (idle) {
      // The baseline: the same browser showing an empty page.
      await page.close();
      await timingPage.close();
      const empty = await context.newPage();
      await empty.goto('about:blank');
      await sleep(1000);
      const before = cpuSeconds('--type=renderer');
      const started = Date.now();
      await sleep(10000);
      const baseline = 100 * (cpuSeconds('--type=renderer') - before) / ((Date.now() - started) / 1000);
      console.log(`# speed: idle tab over 10 s: renderer processes ${idle.renderer.toFixed(2)} % ` +
                  `of a core (an empty page: ${baseline.toFixed(2)} %), main-thread tasks ` +
                  `${idle.tasks.toFixed(2)} % (goal < 2 %)`);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`web: ${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log('not ok - the browser test could not run: ' + (error && error.stack || error));
  console.log(`web: ${results.passed} passed, ${results.failed + 1} failed`);
  process.exit(1);
});
