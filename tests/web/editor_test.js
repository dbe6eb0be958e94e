// The editor in the page against the script host: the title screen, a circle
// with a handle drag, a saved drawing across a reload, a download, an upload,
// Print's stream, Dos-Shell's notice, the idle tab's CPU, Quit, and the page's
// speed figures.
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const {
  kWidth, timingBinary, sleep, kStart, project, kLoad, kFirstFile, move,
  kCircle, saveAs, runNative, nativeShot, play, readCanvas, sameScreen, openEditor,
  waitForTitleScreen, cpuSeconds, test,
} = require('./harness');

async function run({ context, url, palette, nativeTitle, webDir, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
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
}

module.exports = { run };
