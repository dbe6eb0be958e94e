// The JavaScript module's programs run to their end in Node as C programs do
// in memory: no display needed and nothing said, ZORBEL_GRAPHICS=window
// refused with a note, the virtual clock under delay, kbhit and getch, keys
// from ZORBEL_GRAPHICS_INPUT, the end by ZORBEL_GRAPHICS_SECONDS and the input
// script's errors; and in a page the real clock and events stay.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { test } = require('./harness');

const animation = `import { loadGraphics } from "./zorbel-graphics.mjs";
const g = await loadGraphics();
g.initgraph();
const result = g.graphresult();
console.log("initgraph", result);
if (result !== g.grOk) process.exit(1);
let frames = 0;
while (!g.kbhit()) {
  g.cleardevice();
  g.circle(60 + (frames * 7) % 520, 240, 40);
  ++frames;
  await g.delay(40);
}
console.log("frames", frames);
console.log("key", g.getch());
g.closegraph();
`;

const keys = `import { loadGraphics } from "./zorbel-graphics.mjs";
const g = await loadGraphics();
g.initwindow(640, 480);
console.log("initgraph", g.graphresult());
let key, count = 0;
while ((key = g.getch()) !== 113) {
  if (count < 3) console.log("key", key);
  g.line(0, count % 480, 639, count % 480);
  ++count;
}
console.log("q after", count, "keys");
g.closegraph();
`;

function program(webDir) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-module-run-'));
  const moduleDir = path.join(webDir, 'zorbel-graphics');
  for (const name of fs.readdirSync(moduleDir).filter((n) => /\.(mjs|wasm)$/.test(n))) {
    fs.copyFileSync(path.join(moduleDir, name), path.join(dir, name));
  }
  fs.writeFileSync(path.join(dir, 'animation.mjs'), animation);
  fs.writeFileSync(path.join(dir, 'keys.mjs'), keys);
  return dir;
}

// Node on a program of the folder, with no display and no ZORBEL_GRAPHICS
// setting but these.
function run(dir, name, settings = {}) {
  const env = {};
  for (const [k, v] of Object.entries(process.env)) {
    if (!['DISPLAY', 'WAYLAND_DISPLAY'].includes(k) && !k.startsWith('ZORBEL_GRAPHICS')) {
      env[k] = v;
    }
  }
  const done = spawnSync('node', [name], { cwd: dir, env: Object.assign(env, settings),
    encoding: 'latin1', timeout: 60000 });
  return { status: done.status, out: done.stdout, err: done.stderr };
}

function expect(what, got, wanted) {
  if (got !== wanted) {
    throw new Error(`${what}: ${JSON.stringify(got)}, not ${JSON.stringify(wanted)}`);
  }
}

async function run_({ context, url, webDir }) {
  const dir = program(webDir);
  try {
    await test('in Node a program draws in memory whatever the environment, a window asked for is refused with a note', async () => {
      const drawn = run(dir, 'animation.mjs', { ZORBEL_GRAPHICS_PNG: 'shot.png', ZORBEL_GRAPHICS_SECONDS: '0.5' });
      expect('exit status', drawn.status, 0);
      expect('standard error', drawn.err, '');
      expect('output', drawn.out, 'initgraph 0\nframes 13\nkey 27\n');
      if (!(fs.statSync(path.join(dir, 'shot.png')).size > 0)) {
        throw new Error('no PNG written');
      }
      const refused = run(dir, 'animation.mjs', { ZORBEL_GRAPHICS: 'window' });
      expect('exit status', refused.status, 1);
      expect('output', refused.out, 'initgraph -2\n');
      if (!/^zorbel-graphics: ZORBEL_GRAPHICS=window: Graphics hardware not detected \(no display: [^\n]+\)\n$/.test(refused.err)) {
        throw new Error('the note: ' + JSON.stringify(refused.err));
      }
    });

    await test('in Node a getch loop ends by a scripted key, and by the budget with status 3 and its PNG', async () => {
      fs.writeFileSync(path.join(dir, 'input.txt'), 'at 1 key a\nat 1.5 key Escape\nat 2 key Up\nat 3 key q\n');
      const scripted = run(dir, 'keys.mjs', { ZORBEL_GRAPHICS_INPUT: 'input.txt' });
      expect('exit status', scripted.status, 0);
      expect('standard error', scripted.err, '');
      expect('output', scripted.out, 'initgraph 0\nkey 97\nkey 27\nkey 0\nq after 4 keys\n');

      const budget = run(dir, 'keys.mjs', { ZORBEL_GRAPHICS_SECONDS: '1', ZORBEL_GRAPHICS_PNG: 'keys.png' });
      expect('exit status', budget.status, 3);
      expect('output', budget.out, 'initgraph 0\nkey 27\nkey 27\nkey 27\n');
      if (!/^zorbel-graphics: the program still waited at 2\.\d{3} s of its virtual time, ZORBEL_GRAPHICS_SECONDS after its input and budget were spent; ended with status 3\n$/.test(budget.err)) {
        throw new Error('the end: ' + JSON.stringify(budget.err));
      }
      if (!(fs.statSync(path.join(dir, 'keys.png')).size > 0)) {
        throw new Error('no PNG written at the end');
      }
    });

    await test('in Node the input script\'s errors name FILE:LINE and why, with status 2, before anything runs', async () => {
      fs.writeFileSync(path.join(dir, 'bad.txt'), 'at 1 key a\nat 2 tap 3 4\n');
      const cases = [
        [{ ZORBEL_GRAPHICS_INPUT: 'bad.txt' }, 'bad.txt:2: unknown event "tap" (key, move, press or release)\n'],
        [{ ZORBEL_GRAPHICS_INPUT: 'missing.txt' }, 'missing.txt: cannot be read (No such file or directory)\n'],
        [{ ZORBEL_GRAPHICS_SECONDS: 'soon' },
          'ZORBEL_GRAPHICS_SECONDS: "soon" is not a number of seconds above 0 (such as 10 or 2.5)\n'],
      ];
      for (const [settings, message] of cases) {
        const refused = run(dir, 'keys.mjs', settings);
        expect('exit status', refused.status, 2);
        expect('output', refused.out, '');
        expect('standard error', refused.err, message);
      }
    });

    await test('in the page the real clock and events stay: kbhit() is 1, getch() 27, delay() waits', async () => {
      const page = await context.newPage();
      await page.goto(url + 'zorbel-graphics/example.html');
      const seen = await page.evaluate(async () => {
        const m = await import(new URL('/zorbel-graphics/zorbel-graphics.mjs', location.href).href);
        const g = await m.loadGraphics();
        g.initgraph();
        const started = performance.now();
        await g.delay(60);
        const waited = performance.now() - started;
        const answers = [g.kbhit(), g.getch()];
        g.closegraph();
        return { answers, waited };
      });
      await page.close();
      expect('kbhit, getch', JSON.stringify(seen.answers), '[1,27]');
      if (!(seen.waited >= 50)) {
        throw new Error(`delay(60) took ${seen.waited} ms`);
      }
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { run: run_ };
