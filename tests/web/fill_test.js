// Flood fills in the page against the script host. The page is built with
// Emscripten, which has no SSE2, so these are the flood fill's scalar paths:
// every fill pattern (0 EMPTY_FILL to 12 USER_FILL) stuffed through the menus
// into its own circle, the ground around the circles filled last (rows as wide
// as the screen), and the fills of the sample drawing replayed by Load.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  kWidth, kStart, pick, kLoad, kFirstFile, runNative, nativeShot, play, sameScreen, openEditor,
  test,
} = require('./harness');

const kPatterns = 13;
const edit = (k) => pick(300, 300, k);
const kStuff = edit(0);
const kFill = edit(1);
const kColor = edit(9);

// Thirteen circle outlines, five to a row, on the DEFAULT grid.
function centre(k) {
  return { x: 80 + 120 * (k % 5), y: 110 + 110 * Math.floor(k / 5) };
}
function outlinesDrawing() {
  const fields = [];
  for (let k = 0; k < kPatterns; ++k) {
    const { x, y } = centre(k);
    fields.push('c', x, 0, y, 0, 0, 0, 40, 0, '*');
  }
  return fields.join('\r\n') + '\r\n';
}
const kDefaultGrid = '1\r\n0\r\n';

// Color, Fill and Stuff: pattern k in colour `colour`, seeded at (x, y).
function stuff(pattern, colour, x, y) {
  return kColor + `type ${colour}\nkey enter\nwait 300\n` +
         kFill + `type ${pattern}\nkey enter\nwait 300\n` +
         kStuff + `click ${x} ${y}\nwait 300\n`;
}

async function uploadAndLoad(page, files, script, palette, shots) {
  await page.setInputFiles('#upload', Object.entries(files).map(([name, text]) => ({
    name, mimeType: 'application/octet-stream', buffer: Buffer.from(text),
  })));
  await page.waitForFunction((names) => Module.zorbelPage.filesSettled() &&
    names.every((n) => Array.from(document.querySelectorAll('#files option')).some((o) => o.value === n)),
    Object.keys(files), { timeout: 10000 });
  await play(page, script, palette, shots);
}

async function run({ context, url, palette, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });

  await test('a flood fill in every pattern, and one around them, matches the script host', async () => {
    const dir = path.join(workDir, 'patterns');
    fs.mkdirSync(dir, { recursive: true });
    const files = { 'rings.zbl': outlinesDrawing(), 'rings.grd': kDefaultGrid };
    for (const [name, text] of Object.entries(files)) {
      fs.writeFileSync(path.join(dir, name), text);
    }
    let script = kStart + kLoad + kFirstFile + 'shot loaded.png\n';
    for (let k = 0; k < kPatterns; ++k) {
      const { x, y } = centre(k);
      script += stuff(k, 1 + (k % 14), x, y) + `shot pattern${k}.png\n`;
    }
    script += stuff(9, 14, 620, 420) + 'shot ground.png\n';
    const native = runNative(script, dir);
    if (native.status !== 3) {
      throw new Error('the script host did not run the fills: ' + native.err);
    }
    const page = await openEditor(context, url);
    const shots = {};
    await uploadAndLoad(page, files, script, palette, shots);
    sameScreen(shots['loaded.png'], nativeShot(dir, 'loaded.png'), 'the circles loaded');
    for (let k = 0; k < kPatterns; ++k) {
      sameScreen(shots[`pattern${k}.png`], nativeShot(dir, `pattern${k}.png`), `fill pattern ${k}`);
    }
    const ground = nativeShot(dir, 'ground.png');
    sameScreen(shots['ground.png'], ground, 'the fill around the circles');
    // The fills did paint: the solid circle is in its colour, the ground changed.
    const solid = centre(1);
    if (ground.pixels[solid.y * kWidth + solid.x] !== 2) {
      throw new Error('the solid fill of circle 1 is not in colour 2');
    }
    const loaded = nativeShot(dir, 'loaded.png');
    let changed = 0;
    for (let y = 400; y < 440; ++y) {
      for (let x = 0; x < kWidth; ++x) {
        changed += ground.pixels[y * kWidth + x] !== loaded.pixels[y * kWidth + x] ? 1 : 0;
      }
    }
    if (changed < 1000) {
      throw new Error(`the fill around the circles changed only ${changed} pixels of rows 400 to 439`);
    }
    await page.close();
  });

  await test('the sample drawing\'s fills replayed by Load match the script host', async () => {
    const dir = path.join(workDir, 'sample');
    fs.mkdirSync(dir, { recursive: true });
    const samples = path.join(process.env.ZORBEL_SOURCE_DIR, 'samples');
    const files = {};
    for (const name of ['fills.zbl', 'fills.grd']) {
      files[name] = fs.readFileSync(path.join(samples, name), 'latin1');
      fs.writeFileSync(path.join(dir, name), files[name], 'latin1');
    }
    const script = kStart + kLoad + kFirstFile + 'shot loaded.png\n';
    runNative(script, dir);
    const page = await openEditor(context, url);
    const shots = {};
    await uploadAndLoad(page, files, script, palette, shots);
    sameScreen(shots['loaded.png'], nativeShot(dir, 'loaded.png'), 'fills.zbl loaded');
    await page.close();
  });
}

module.exports = { run };
