// The graphics library's JavaScript module (build/web/zorbel-graphics), in
// Node and in the page: readDrawing reads every sample and a drawing of every
// record kind as the editor does (through the Python package, which the
// native tests hold to the editor's own reading), a damaged text's error
// names its file and line, renderDrawing and the generated JavaScript
// programs give zorbel-render's pixels, ZORBEL_GRAPHICS_PNG writes the
// screen, the packed module installs with npm, and in the browser
// drawOnCanvas shows a rendered drawing at a whole scale.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { spawnSync } = require('child_process');
const { kWidth, kHeight, zorbelBinary, test } = require('./harness');
const { readIndexedPng, coloursOfRgba } = require('./indexed_png');

const buildDir = path.resolve(zorbelBinary, '../../..');
const sourceDir = path.resolve(buildDir, '../..');
const renderBinary = path.join(buildDir, 'src/render/zorbel-render');
const python = '/usr/bin/python3';

function drawings() {
  const samples = path.join(sourceDir, 'samples');
  const all = fs.readdirSync(samples).filter((n) => n.endsWith('.zbl')).sort()
    .map((n) => path.join(samples, n));
  all.push(path.join(sourceDir, 'tests/graphics/every_kind.zbl'));
  return all;
}

function grdOf(zbl) {
  const grd = zbl.replace(/\.zbl$/, '.grd');
  return fs.existsSync(grd) ? fs.readFileSync(grd, 'latin1') : null;
}

function run(command, args, options = {}) {
  const done = spawnSync(command, args, Object.assign({ encoding: 'latin1', timeout: 120000 }, options));
  if (done.status !== 0) {
    throw new Error(`${command} ${args.join(' ')} ended with ${done.status}:\n${done.stdout}${done.stderr}`);
  }
  return done.stdout;
}

function rendered(zbl, dir) {
  const png = path.join(dir, path.basename(zbl, '.zbl') + '.png');
  run(renderBinary, [zbl, '-o', png]);
  return readIndexedPng(fs.readFileSync(png)).pixels;
}

function samePixels(a, b, what) {
  if (a.length !== b.length) {
    throw new Error(`${what}: ${a.length} pixels, not ${b.length}`);
  }
  for (let i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) {
      throw new Error(`${what}: pixel (${i % kWidth}, ${Math.floor(i / kWidth)}) is ${a[i]}, not ${b[i]}`);
    }
  }
}

async function run_({ context, url, webDir, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
  const moduleDir = path.join(webDir, 'zorbel-graphics');
  const module = await import(pathToFileURL(path.join(moduleDir, 'zorbel-graphics.mjs')).href);

  await test('readDrawing gives every drawing\'s records and grid as the editor reads them', async () => {
    for (const zbl of drawings()) {
      const dir = path.join(workDir, 'read-' + path.basename(zbl, '.zbl'));
      fs.mkdirSync(dir, { recursive: true });
      const expected = run(python, [path.join(sourceDir, 'tests/graphics/python_drawing.py'), zbl], {
        cwd: dir, env: Object.assign({}, process.env, {
          PYTHONPATH: path.join(buildDir, 'python'), ZORBEL_GRAPHICS: 'headless' }),
      });
      const drawing = await module.readDrawing(fs.readFileSync(zbl, 'latin1'), grdOf(zbl));
      const lines = [`grid ${drawing.range} ${drawing.approximation}`].concat(drawing.records.map(
        (r) => [r.kind, r.x1, r.x2, r.y1, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv, r.text].join(' ')));
      if (lines.join('\n') + '\n' !== expected) {
        throw new Error(`${zbl}: read as\n${lines.join('\n')}\nnot\n${expected}`);
      }
    }
  });

  await test('a damaged drawing or grid text is named with its file and line', async () => {
    const good = 'l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n';
    const cases = [
      [good + 'c\r\n1\r\nten\r\n', null, 'house.zbl', 13],
      [good + 'c\r\n1\r\n2\r\n', null, 'house.zbl', 0],
      [good, '10\r\nx\r\n', 'house.grd', 2],
    ];
    for (const [zbl, grd, file, line] of cases) {
      let error = null;
      try {
        await module.renderDrawing(zbl, grd, { name: 'house.zbl' });
      } catch (e) {
        error = e;
      }
      if (!(error instanceof module.DrawingError) || error.file !== file ||
          (line > 0 && error.line !== line)) {
        throw new Error(`expected a DrawingError at ${file}:${line}, got ${error}`);
      }
    }
  });

  await test('renderDrawing gives zorbel-render\'s pixels for every drawing', async () => {
    const dir = path.join(workDir, 'render');
    fs.mkdirSync(dir, { recursive: true });
    const into = new Uint8Array(kWidth * kHeight);
    for (const zbl of drawings()) {
      const text = fs.readFileSync(zbl, 'latin1');
      const pixels = await module.renderDrawing(text, grdOf(zbl));
      const expected = rendered(zbl, dir);
      samePixels(pixels, expected, path.basename(zbl));
      if (await module.renderDrawing(text, grdOf(zbl), { into }) !== into) {
        throw new Error('renderDrawing with into gave another array');
      }
      samePixels(into, expected, path.basename(zbl) + ' into one array');
    }
  });

  await test('the generated JavaScript programs, beside a copy of the module, draw zorbel-render\'s pixels', async () => {
    const out = run(python, [path.join(sourceDir, 'tests/graphics/generated_programs_test.py'),
      'cmake', buildDir, sourceDir, python, moduleDir]);
    if (!/PASS: .*js/.test(out)) {
      throw new Error(out);
    }
  });

  await test('the JavaScript ports of classic programs draw their C programs\' reviewed pictures', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-ports-'));
    const ports = path.join(sourceDir, 'tests/graphics/classic/ports');
    try {
      for (const f of fs.readdirSync(moduleDir).filter((n) => /\.(mjs|wasm)$/.test(n))) {
        fs.copyFileSync(path.join(moduleDir, f), path.join(dir, f));
      }
      const names = fs.readdirSync(ports).filter((n) => n.endsWith('.mjs')).sort();
      if (names.length === 0) {
        throw new Error('no JavaScript ports in ' + ports);
      }
      for (const name of names) {
        fs.copyFileSync(path.join(ports, name), path.join(dir, name));
        const png = name.replace(/\.mjs$/, '.png');
        run('node', [name], { cwd: dir, env: Object.assign({}, process.env, { ZORBEL_GRAPHICS_PNG: png }) });
        const got = readIndexedPng(fs.readFileSync(path.join(dir, png)));
        const want = readIndexedPng(fs.readFileSync(path.join(sourceDir, 'tests/graphics/classic/pictures', png)));
        if (got.width !== want.width || got.height !== want.height) {
          throw new Error(`${name}: ${got.width} x ${got.height}, not ${want.width} x ${want.height}`);
        }
        if (JSON.stringify(got.palette) !== JSON.stringify(want.palette)) {
          throw new Error(`${name}: the colours shown differ`);
        }
        samePixels(got.pixels, want.pixels, name);
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  await test('ZORBEL_GRAPHICS_PNG writes the screen at closegraph in Node; the package installs from its .tgz', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-module-'));
    try {
      const packs = fs.readdirSync(webDir).filter((n) => /^zorbel-graphics-.*\.tgz$/.test(n));
      if (packs.length !== 1) {
        throw new Error('npm pack made no single .tgz in ' + webDir);
      }
      fs.writeFileSync(path.join(dir, 'package.json'), '{"name": "user", "private": true, "type": "module"}');
      run('npm', ['install', '--offline', '--no-audit', '--no-fund', '--loglevel=error',
        path.join(webDir, packs[0])], { cwd: dir });
      fs.writeFileSync(path.join(dir, 'draw.mjs'), [
        'import { loadGraphics } from "zorbel-graphics";',
        'const g = await loadGraphics();',
        'g.initgraph();',
        'g.setfillstyle(g.SOLID_FILL, g.LIGHTRED);',
        'g.bar(10, 20, 30, 40);',
        'g.closegraph();',
      ].join('\n'));
      run('node', ['draw.mjs'], { cwd: dir, env: Object.assign({}, process.env, { ZORBEL_GRAPHICS_PNG: 'shot.png' }) });
      const shot = readIndexedPng(fs.readFileSync(path.join(dir, 'shot.png')));
      if (shot.pixels[30 * kWidth + 20] !== 12 || shot.pixels[0] !== 0) {
        throw new Error('the written screen does not show the bar');
      }
      if (!fs.existsSync(path.join(dir, 'node_modules/zorbel-graphics/zorbel-graphics.d.ts'))) {
        throw new Error('the installed package has no types');
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  await test('in the page, a rendered drawing drawn on a canvas at scale 2 shows zorbel-render\'s pixels', async () => {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url + 'zorbel-graphics/example.html');
    const zbl = path.join(sourceDir, 'samples/poster.zbl');
    const base64 = await page.evaluate(async ({ zblText, grdText }) => {
      const m = await import(new URL('/zorbel-graphics/zorbel-graphics.mjs', location.href).href);
      const pixels = await m.renderDrawing(zblText, grdText);
      const canvas = document.getElementById('drawing');
      m.drawOnCanvas(canvas, pixels, 2);
      const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      if (canvas.width !== 1280 || canvas.height !== 960) {
        throw new Error(`canvas ${canvas.width} x ${canvas.height}`);
      }
      let text = '';
      for (let i = 0; i < rgba.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
      }
      return btoa(text);
    }, { zblText: fs.readFileSync(zbl, 'latin1'), grdText: grdOf(zbl) });
    const palette = module.PALETTE.map((c) => c.slice());
    const big = coloursOfRgba(Buffer.from(base64, 'base64'), palette);
    const expected = rendered(zbl, workDir);
    for (let y = 0; y < kHeight * 2; ++y) {
      for (let x = 0; x < kWidth * 2; ++x) {
        if (big[y * kWidth * 2 + x] !== expected[(y >> 1) * kWidth + (x >> 1)]) {
          throw new Error(`canvas pixel (${x}, ${y}) differs`);
        }
      }
    }
    if (errors.length) {
      throw new Error('page errors: ' + errors.join('; '));
    }
    await page.close();
  });
}

module.exports = { run: run_ };
