// The page's exports against the native zorbel-render: every export of every
// sample and of a drawing with every kind of record, made in the page with
// its controls, byte for byte what the native tool writes for the same files
// and the same options; the screen after a raster effect against the script
// host's shot; the print as a picture against zorbel-render --print of the
// same stream. Prints the exports' times for the largest sample beside the
// native tool's.
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const {
  zorbelBinary, timingBinary, kStart, project, pick, kLoad, kFirstFile, runNative, openEditor, play, test,
} = require('./harness');
const { readIndexedPng } = require('./indexed_png');

const renderBinary = path.join(path.dirname(zorbelBinary), '..', 'render', 'zorbel-render');
const samplesDir = path.join(process.env.ZORBEL_SOURCE_DIR || '.', 'samples');
const kSamples = ['house', 'chart', 'poster', 'ornament', 'fills'];
const kSobel = pick(500, 500, 12) + 'wait 300\n';
const kPrint = project(3) + 'wait 1000\n';

// One record a block of ten lines: the kind, x1, x2, y1, y2, pangolo,
// fangolo, raggio, curv and the word.
function zblOf(records) {
  return records.map(([kind, numbers, word]) => {
    const fields = numbers.concat(Array(8 - numbers.length).fill(0));
    return [kind].concat(fields, [word || '*']).map((f) => f + '\r\n').join('');
  }).join('');
}
// Every kind of record, patterns, a text in each kind of font, flood fills.
const kEveryKind = zblOf([
  ['l', [100, 300, 50, 50]],
  ['c', [400, 0, 300, 0, 0, 0, 40]],
  ['h', [50, 150, 350, 420, 10, 7, 4]],
  ['g', [200, 2, 200, 12, 30, 120, 60]],
  ['e', [500, 60, 100, 30, 0, 360]],
  ['a', [500, 0, 200, 0, 45, 300, 50]],
  ['x', [1, 320, 0, 120, 3], 'Triplex'],
  ['x', [0, 320, 0, 150, 2], 'Bitmap'],
  ['x', [4, 600, 1, 300, 2], 'Upwards'],
  ['x', [2, 200, 0, 465, 2], 'small_pixel_face'],
  ['X', [10, 100, 400, 300, 150, 470, 300, 400]],
  ['m', [300, 0, 400]],
  ['n', [350, 0, 450]],
  ['w', [400, 4, 300, 9]],
  ['w', [100, 2, 385, 1]],
]);

function drawings() {
  const list = kSamples.map((name) => ({
    name,
    zbl: fs.readFileSync(path.join(samplesDir, name + '.zbl')),
    grd: fs.readFileSync(path.join(samplesDir, name + '.grd')),
  }));
  list.push({ name: 'kinds', zbl: Buffer.from(kEveryKind), grd: Buffer.from('2\r\n1\r\n') });
  return list;
}

// The native tool's output for the same files and options.
function nativeExport(dir, args, output) {
  const run = spawnSync(renderBinary, args, { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
  if (run.status !== 0) {
    throw new Error(`native zorbel-render ${args.join(' ')}: ${run.stderr}`);
  }
  return fs.readFileSync(path.join(dir, output));
}

// The exports the page's controls offer for a drawing, with the native
// tool's command line for each.
function exportsOf(name) {
  const list = [];
  for (const grid of [false, true]) {
    for (const scale of [1, 2, 3, 4]) {
      list.push({ kind: 'png', scale, grid, output: name + '.png',
                  args: [name + '.zbl', '-o', name + '.png', '--scale', String(scale)]
                    .concat(grid ? ['--grid'] : []) });
    }
    const scale = grid ? 2 : 1;
    list.push({ kind: 'svg', scale, grid, output: name + '.svg',
                args: [name + '.zbl', '--svg', name + '.svg', '--scale', String(scale)]
                  .concat(grid ? ['--grid'] : []) });
  }
  for (const [kind, extension] of [['c', '.c'], ['python', '.py'], ['js', '.mjs']]) {
    list.push({ kind, output: name + extension,
                args: ['--code', kind, name + '.zbl', '-o', name + extension] });
  }
  return list;
}

async function uploadPairs(page, pairs) {
  await page.setInputFiles('#upload', pairs.flatMap((d) => [
    { name: d.name + '.zbl', mimeType: 'application/octet-stream', buffer: d.zbl },
    { name: d.name + '.grd', mimeType: 'application/octet-stream', buffer: d.grd },
  ]));
  const names = pairs.map((d) => d.name + '.zbl');
  await page.waitForFunction((wanted) => {
    const listed = Array.from(document.querySelectorAll('#files option')).map((o) => o.value);
    return wanted.every((n) => listed.includes(n)) && Module.zorbelPage.filesSettled();
  }, names, { timeout: 10000 });
}

// Chromium lets a page start at most ten downloads a second: the test's
// clicks keep below that, as no person clicking comes near it.
let lastDownloadMs = 0;
async function paced() {
  const wait = lastDownloadMs + 120 - Date.now();
  if (wait > 0) {
    await new Promise((resolve) => setTimeout(resolve, wait));
  }
  lastDownloadMs = Date.now();
}

// Clicks Export with the controls set as asked; the downloaded file.
async function exportWithControls(page, wanted) {
  await paced();
  if (wanted.drawing) {
    await page.selectOption('#files', wanted.drawing);
  }
  await page.selectOption('#export-kind', wanted.kind);
  if (wanted.scale) {
    await page.selectOption('#export-scale', String(wanted.scale));
    await page.setChecked('#export-grid', wanted.grid);
  }
  const [download] = await Promise.all([
    page.waitForEvent('download', { timeout: 20000 }).catch(async (error) => {
      const note = await page.evaluate(() => document.getElementById('note').textContent);
      throw new Error(`no download for ${JSON.stringify(wanted)} (the note: "${note}"): ${error}`);
    }),
    page.click('#export')]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

// The same export through the call behind the Export button.
async function exportByCall(page, drawing, wanted) {
  const made = await page.evaluate(async ({ kind, name, scale, grid }) => {
    const result = await Module.zorbelPage.exports.drawing(kind, name, { scale, grid });
    let text = '';
    for (let i = 0; i < result.bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, result.bytes.subarray(i, i + 0x8000));
    }
    return { name: result.name, base64: btoa(text) };
  }, { kind: wanted.kind, name: drawing, scale: wanted.scale, grid: wanted.grid });
  return { name: made.name, bytes: Buffer.from(made.base64, 'base64') };
}

function chunkBody(png, type) {
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) {
    if (png.toString('latin1', at + 4, at + 8) === type) {
      return png.subarray(at + 8, at + 8 + png.readUInt32BE(at));
    }
  }
  return null;
}
// What a PNG shows: its size, palette, transparent entries and pixels.
function pictureOf(png) {
  const p = readIndexedPng(png);
  const transparent = chunkBody(png, 'tRNS');
  return JSON.stringify([p.width, p.height, p.palette, transparent ? [...transparent] : []]) +
         Buffer.from(p.pixels).toString('base64');
}
const kEmbedded = /data:image\/png;base64,([A-Za-z0-9+/=]+)/g;
const withPictures = (svg) =>
  svg.replace(kEmbedded, (whole, data) => 'picture:' + pictureOf(Buffer.from(data, 'base64')));

// The page's file against the native tool's: the same bytes. The page runs
// the native PNG writer over its zlib port, so a PNG that differs only in its
// deflate is a fault too; the message says whether the pictures agree.
function sameOutput(got, expected, what) {
  if (got.equals(expected)) {
    return;
  }
  let why = `${got.length} bytes, ${expected.length} expected`;
  if (/\.png\b/.test(what)) {
    why += pictureOf(got) === pictureOf(expected) ? '; the same pixels' : '; other pixels';
  } else if (/\.svg\b/.test(what)) {
    why += withPictures(got.toString('latin1')) === withPictures(expected.toString('latin1'))
      ? '; the same text and pictures' : '; other text or pictures';
  }
  throw new Error(`${what} differs from the native tool's (${why})`);
}

async function run({ context, newContext, url, palette, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
  const all = drawings();
  const page = await openEditor(context, url);
  await uploadPairs(page, all);

  await test('every export of every sample and of every kind of record is the native tool\'s', async () => {
    let files = 0;
    for (const drawing of all) {
      const dir = path.join(workDir, 'native-' + drawing.name);
      fs.mkdirSync(dir, { recursive: true });
      fs.writeFileSync(path.join(dir, drawing.name + '.zbl'), drawing.zbl);
      fs.writeFileSync(path.join(dir, drawing.name + '.grd'), drawing.grd);
      for (const wanted of exportsOf(drawing.name)) {
        const what = `${wanted.output} (${wanted.kind}${wanted.scale ? ` x${wanted.scale}` : ''}` +
                     `${wanted.grid ? ', grid' : ''})`;
        // The controls for one drawing, the page's export call for the others.
        const got = drawing.name === 'house'
          ? await exportWithControls(page, Object.assign({ drawing: 'house.zbl' }, wanted))
          : await exportByCall(page, drawing.name + '.zbl', wanted);
        if (got.name !== wanted.output) {
          throw new Error(`${what} downloads as ${got.name}`);
        }
        sameOutput(got.bytes, nativeExport(dir, wanted.args, wanted.output), what);
        files += 1;
      }
    }
    console.log(`# exports: ${files} files equal the native tool's byte for byte`);
  });

  await test('an export the drawing does not allow says why and downloads nothing', async () => {
    await page.selectOption('#files', 'house.grd');
    await page.selectOption('#export-kind', 'png');
    const disabled = await page.evaluate(() => document.getElementById('export').disabled);
    if (!disabled) {
      throw new Error('Export is offered for a grid file');
    }
    const refusal = await page.evaluate(() =>
      Module.zorbelPage.exports.drawing('svg', 'house.grd', {}).then(() => 'made', (e) => e.message));
    if (!/Choose a drawing/.test(refusal)) {
      throw new Error('exporting a grid file gave: ' + refusal);
    }
    await page.setInputFiles('#upload', [{ name: 'broken.zbl', mimeType: 'application/octet-stream',
                                           buffer: Buffer.from('l\r\n1\r\n2x\r\n') }]);
    await page.waitForFunction(() => Array.from(document.querySelectorAll('#files option'))
      .some((o) => o.value === 'broken.zbl'), null, { timeout: 10000 });
    let downloads = 0;
    const counted = () => { downloads += 1; };
    page.on('download', counted);
    await page.selectOption('#files', 'broken.zbl');
    await page.click('#export');
    await page.waitForFunction(() => /^Not exported: /.test(document.getElementById('note').textContent),
                               null, { timeout: 10000 });
    const note = await page.evaluate(() => document.getElementById('note').textContent);
    page.off('download', counted);
    const dir = path.join(workDir, 'broken');
    fs.mkdirSync(dir, { recursive: true });
    fs.writeFileSync(path.join(dir, 'broken.zbl'), 'l\r\n1\r\n2x\r\n');
    const native = spawnSync(renderBinary, ['broken.zbl'], { cwd: dir }).stderr.toString()
      .split('\n')[0].replace(/^zorbel-render: /, '');
    if (downloads !== 0 || !note.includes(native)) {
      throw new Error(`the note reads "${note}" (the native tool says "${native}"), ${downloads} downloads`);
    }
  });

  const speedPage = page;
  await test('the screen after a raster effect and the print as a picture are the native ones', async () => {
    // A folder holding the house alone, so that Load's first file is the house.
    const dir = path.join(workDir, 'screen');
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
    fs.copyFileSync(path.join(samplesDir, 'house.zbl'), path.join(dir, 'house.zbl'));
    fs.copyFileSync(path.join(samplesDir, 'house.grd'), path.join(dir, 'house.grd'));
    // Print first: after a raster effect Print sends nothing.
    const loaded = kStart + kLoad + kFirstFile + kPrint;
    const effect = kSobel + 'wait 500\n';
    runNative(loaded + effect + 'shot after.png\n', dir);
    const shot = fs.readFileSync(path.join(dir, 'after.png'));
    const printed = nativeExport(dir, ['--print', 'lpt1.prn', '-o', 'lpt1.png'], 'lpt1.png');

    const own = await newContext();
    try {
      const alone = await openEditor(own, url);
      await uploadPairs(alone, all.filter((d) => d.name === 'house'));
      await play(alone, loaded, palette, {});
      await alone.waitForFunction(() => !document.getElementById('print-picture').disabled, null,
                                  { timeout: 10000 });
      await paced();
      const [download] = await Promise.all([alone.waitForEvent('download'),
                                            alone.click('#print-picture')]);
      if (download.suggestedFilename() !== 'lpt1.png') {
        throw new Error('the print picture downloads as ' + download.suggestedFilename());
      }
      sameOutput(fs.readFileSync(await download.path()), printed, 'the print as a picture, lpt1.png',
                 { bytes: 0, pictures: 0 });
      await play(alone, effect, palette, {});
      const screen = await exportWithControls(alone, { kind: 'screen' });
      if (screen.name !== 'screen.png') {
        throw new Error('the screen downloads as ' + screen.name);
      }
      sameOutput(screen.bytes, shot, 'the screen after Outline of Sobel, screen.png',
                 { bytes: 0, pictures: 0 });
    } finally {
      await own.close();
    }
  });

  await test('speed: each export of the largest sample in the page beside the native tool', async () => {
    const largest = kSamples.map((name) => ({ name, size: fs.statSync(path.join(samplesDir, name + '.zbl')).size }))
      .sort((a, b) => b.size - a.size)[0].name;
    const rounds = 15;
    // The native tool's same command lines, run in its own process as main runs them.
    const bench = spawnSync(path.join(path.dirname(timingBinary), 'bench_render_exports'),
      [path.join(samplesDir, largest + '.zbl'), `--benchmark_repetitions=${rounds}`,
       '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
      { stdio: ['ignore', 'pipe', 'pipe'], timeout: 120000 });
    if (bench.status !== 0) {
      throw new Error('bench_render_exports: ' + bench.stderr);
    }
    const nativeUs = {};
    for (const b of JSON.parse(bench.stdout).benchmarks) {
      if (b.aggregate_name === 'median') {
        nativeUs[b.run_name] = b.real_time;
      }
    }
    const timed = [['png', 1, 'png_x1'], ['png', 4, 'png_x4'], ['svg', 1, 'svg'], ['c', 1, 'c'],
                   ['python', 1, 'python'], ['js', 1, 'js']];
    for (const [kind, scale, benchName] of timed) {
      const pageMs = await speedPage.evaluate(async ({ kind: k, drawing, scale: s, rounds: n }) => {
        const times = [];
        for (let r = 0; r < n; ++r) {
          times.push((await Module.zorbelPage.exports.drawing(k, drawing, { scale: s })).ms);
        }
        return times.sort((a, b) => a - b)[Math.floor(n / 2)];
      }, { kind, drawing: largest + '.zbl', scale, rounds });
      const nativeMs = nativeUs[benchName] / 1000;
      console.log(`# export speed: ${largest} ${kind}${kind === 'png' ? ' x' + scale : ''}: page ` +
                  `${pageMs.toFixed(2)} ms (goal under 50; the page's clock counts in 0.1 ms), ` +
                  `native in-process ${nativeMs.toFixed(2)} ms, ${(pageMs / nativeMs).toFixed(2)}x ` +
                  '(goal at most 2x)');
    }
  });
}

module.exports = { run };
