// The page's own controls around the editor: the download list offers the
// drawing (the one saved last) unless the user picked a file, the "not
// uploaded" note stays while the files are kept, the end of the program shows
// on the canvas with a way to start again, and the Manual link opens the
// manual with its pictures.
'use strict';

const fs = require('fs');
const { kStart, project, kCircle, saveAs, play, openEditor, waitForTitleScreen, sleep, test } =
  require('./harness');

const kQuitWithObjects = project(7) + 'wait 100\nclick 125 115\nwait 500\n';

async function settled(page) {
  await page.waitForFunction(() => Module.zorbelPage.filesSettled(), null, { timeout: 10000 });
}

async function offered(page) {
  return page.evaluate(() => document.getElementById('files').value);
}

async function run({ context, url, palette, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
  const page = await openEditor(context, url);

  await test('the download list offers the drawing saved last, not its grid file', async () => {
    await play(page, kStart + kCircle + saveAs('dl1'), palette, {});
    await settled(page);
    let value = await offered(page);
    if (value !== 'dl1.zbl') {
      throw new Error(`after Save as.. dl1 the list offers ${value}`);
    }
    await sleep(1100);  // a later modification time for the second drawing
    await play(page, saveAs('dl2'), palette, {});
    await settled(page);
    value = await offered(page);
    if (value !== 'dl2.zbl') {
      throw new Error(`after Save as.. dl2 the list offers ${value}`);
    }
  });

  await test('a file the user picked stays picked when the directory changes', async () => {
    await page.selectOption('#files', 'dl1.grd');
    await play(page, saveAs('dl3'), palette, {});
    await settled(page);
    const value = await offered(page);
    if (value !== 'dl1.grd') {
      throw new Error(`the list moved from the picked dl1.grd to ${value}`);
    }
  });

  await test('the "not uploaded" note stays when other files were accepted and kept', async () => {
    await page.setInputFiles('#upload', [
      { name: 'good.zbl', mimeType: 'application/octet-stream',
        buffer: Buffer.from('l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n') },
      { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a drawing') },
    ]);
    await page.waitForFunction(() =>
      Array.from(document.querySelectorAll('#files option')).some((o) => o.value === 'good.zbl'),
    null, { timeout: 10000 });
    await settled(page);
    const shown = await page.evaluate(() => [document.getElementById('note').textContent,
                                             document.getElementById('status').textContent]);
    if (!/^Not uploaded \(only \.zbl, \.grd and \.bmp files\): notes\.txt$/.test(shown[0])) {
      throw new Error(`the note reads "${shown[0]}" (status "${shown[1]}")`);
    }
    if (!/kept in this browser/.test(shown[1])) {
      throw new Error(`the storage status reads "${shown[1]}"`);
    }
    await page.setInputFiles('#upload', [
      { name: 'good.grd', mimeType: 'application/octet-stream', buffer: Buffer.from('1\r\n0\r\n') },
    ]);
    await page.waitForFunction(() => document.getElementById('note').textContent === '', null,
                               { timeout: 10000 });
  });

  await test('the Manual link opens the manual with its pictures', async () => {
    const href = await page.evaluate(() => document.getElementById('manual').href);
    const manual = await context.newPage();
    await manual.goto(href);
    const seen = await manual.evaluate(async () => {
      const pictures = Array.from(document.images);
      await Promise.all(pictures.map((p) => (p.complete ? null : new Promise((resolve) => {
        p.onload = p.onerror = resolve;
      }))));
      return { title: document.title, pictures: pictures.length,
               broken: pictures.filter((p) => p.naturalWidth === 0).map((p) => p.src) };
    });
    await manual.close();
    if (seen.title !== 'The ZORBEL manual' || seen.pictures < 20 || seen.broken.length > 0) {
      throw new Error('the manual shows ' + JSON.stringify(seen));
    }
  });

  await test('after Quit the canvas says the program ended, and Start again starts it', async () => {
    // A menu left open in the last frame would look like a program still running.
    await play(page, kQuitWithObjects, palette, {});
    await page.waitForFunction(() => Module.zorbelPage.ended, null, { timeout: 10000 });
    const state = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let lit = 0;
      for (let i = 0; i < rgba.length; i += 4) {
        lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 0 ? 1 : 0;
      }
      const at = (x, y) => Array.from(rgba.subarray((y * canvas.width + x) * 4,
                                                    (y * canvas.width + x) * 4 + 3));
      const notice = document.getElementById('ended');
      return { lit, menuBar: at(100, 8), shown: getComputedStyle(notice).display,
               text: notice.textContent };
    });
    if (state.menuBar.some((c) => c !== 0)) {
      throw new Error('the menu bar of the last frame is still on the canvas');
    }
    if (state.lit < 200 || state.lit > 30000) {
      throw new Error(`the ended canvas has ${state.lit} lit pixels: no words, or the old frame`);
    }
    if (state.shown === 'none' || !/has ended/.test(state.text) || !/Start again/.test(state.text)) {
      throw new Error('the notice shows ' + JSON.stringify(state));
    }
    await page.click('#start-again');
    await waitForTitleScreen(page);
    const again = await page.evaluate(() => Module.zorbelPage.ended);
    if (again) {
      throw new Error('Start again did not start the program');
    }
  });
}

module.exports = { run };
