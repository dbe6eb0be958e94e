// Two and three tabs of the page on one browser's storage, saving and loading
// in turn with reloads between: no tab's save takes away or overwrites a file
// another tab saved, every tab sees the others' saves, the storage holds every
// name's last save whole and never a working file of a replacement.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  sleep, kStart, primitives, project, drag, kLoad, runNative, nativeShot, play, sameScreen, openEditor, waitForTitleScreen, test,
  directoryOf, storageOf, freeRescueName,
} = require('./harness');

const kWorkingFile = /^\.(.+\.)?zorbel-(new|old|set|back|part|lock)$/;

// A circle whose radius handle is dragged to x = `to` (the radius is to - 319).
const circle = (to) => primitives(3) + drag(419, 239, to, 239) + 'key a\nwait 100\n';
// Save as.. with room for a busy machine: the prompt is up before the name
// is typed.
const saveAs = (name) => project(2) + `wait 500\ntype ${name}\nwait 100\nkey enter\nwait 400\n`;
// The picker's row k (names sorted).
const row = (k) => `click 319 ${50 + 15 * k}\nwait 200\n`;

function settled(page) {
  return page.waitForFunction(() => Module.zorbelPage.filesSettled(), null, { timeout: 10000 });
}

function describe(files) {
  return Object.keys(files).sort().map((name) => `${name} (${files[name] === '' ? 0 : files[name].split(',').length} bytes)`)
    .join(', ');
}

function sameFiles(got, expected, what) {
  const names = Object.keys(got).sort();
  const wanted = Object.keys(expected).sort();
  if (names.join('/') !== wanted.join('/')) {
    throw new Error(`${what}: files ${describe(got)}, expected ${describe(expected)}`);
  }
  for (const name of wanted) {
    if (got[name] !== expected[name]) {
      throw new Error(`${what}: ${name} is not the bytes of its last save`);
    }
  }
}

async function run({ context, url, palette, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
  const expected = {};  // name -> the bytes its last save wrote
  const tabs = [];

  async function open() {
    const page = await openEditor(context, url);
    page.on('dialog', (dialog) => dialog.accept());
    await play(page, kStart, palette, {});
    tabs.push(page);
    return page;
  }
  // A tab left while its drawing holds objects writes it under the first
  // free zsaveN of its directory: the rescue's name, or null.
  async function rescueOnLeaving(page) {
    const holds = await page.evaluate(() => Module.zorbelPage.leaveQuestion);
    return holds ? freeRescueName(await directoryOf(page)) : null;
  }
  // The rescue, as the storage keeps it, is that name's last save.
  async function rescued(base, page) {
    if (base === null) {
      return;
    }
    await settled(page);
    const stored = await storageOf(page);
    for (const ext of ['.zbl', '.grd']) {
      if (stored['/zorbel/' + base + ext] === undefined) {
        throw new Error(`the tab left holding a drawing did not keep ${base + ext}`);
      }
      expected[base + ext] = stored['/zorbel/' + base + ext];
    }
  }
  async function reload(page) {
    const rescue = await rescueOnLeaving(page);
    await page.reload();
    await waitForTitleScreen(page);
    await rescued(rescue, page);
    await play(page, kStart, palette, {});
  }
  // Saves the tab's drawing under `name` and takes what it wrote as that
  // name's last save.
  async function save(page, name, before = '') {
    const earlier = await directoryOf(page);
    await play(page, before + saveAs(name), palette, {});
    let mine = null;
    for (let tries = 0; tries < 50; ++tries) {
      await settled(page);
      mine = await directoryOf(page);
      if (mine[name + '.grd'] !== undefined && (mine[name + '.zbl'] !== earlier[name + '.zbl'] ||
                                                 mine[name + '.grd'] !== earlier[name + '.grd'] ||
                                                 earlier[name + '.zbl'] !== undefined)) {
        break;
      }
      await sleep(100);
    }
    for (const ext of ['.zbl', '.grd']) {
      if (mine[name + ext] === undefined) {
        throw new Error(`the tab did not write ${name + ext}`);
      }
      expected[name + ext] = mine[name + ext];
    }
  }
  // Every open tab sees every last save once the broadcasts have arrived.
  async function everyTabHolds(what) {
    for (const [k, page] of tabs.entries()) {
      if (page.isClosed()) {
        continue;
      }
      let got = null;
      for (let tries = 0; tries < 50; ++tries) {
        await settled(page);
        got = await directoryOf(page);
        if (Object.keys(expected).every((name) => got[name] === expected[name])) {
          break;
        }
        await sleep(100);
      }
      sameFiles(got, expected, `${what}, tab ${k + 1}`);
    }
    const stored = await storageOf(tabs.find((page) => !page.isClosed()));
    for (const key of Object.keys(stored)) {
      if (kWorkingFile.test(key.slice(key.lastIndexOf('/') + 1))) {
        throw new Error(`${what}: the storage holds the working file ${key}`);
      }
    }
    const storedFiles = {};
    Object.keys(stored).filter((key) => key.startsWith('/zorbel/'))
      .forEach((key) => { storedFiles[key.slice('/zorbel/'.length)] = stored[key]; });
    sameFiles(storedFiles, expected, `${what}, the browser's storage`);
  }
  // The tab, reloaded, loads picker row k as the script host loads the same files.
  async function loadsAsTheScriptHost(page, k, what) {
    await reload(page);
    const dir = path.join(workDir, what.replace(/\W+/g, '_'));
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
    for (const [name, bytes] of Object.entries(expected)) {
      fs.writeFileSync(path.join(dir, name), Buffer.from(bytes === '' ? [] : bytes.split(',').map(Number)));
    }
    const script = kStart + kLoad + row(k) + 'shot loaded.png\n';
    runNative(script, dir);
    const shots = {};
    await play(page, kLoad + row(k) + 'shot loaded.png\n', palette, shots);
    sameScreen(shots['loaded.png'], nativeShot(dir, 'loaded.png'), what);
  }

  await test('a save in one tab takes away no file the other tab saved; a third tab lists and loads both', async () => {
    const first = await open();
    const second = await open();
    await save(second, 'b', circle(469));
    await save(first, 'a');
    await everyTabHolds('after saves in two tabs');
    const third = await open();
    await everyTabHolds('with a third tab opened');
    await loadsAsTheScriptHost(third, 1, 'the third tab loading b');
  });

  await test('three tabs saving and loading in turn with reloads keep every name\'s last save whole', async () => {
    if (tabs.length < 3) {
      throw new Error('the tabs of the test before are not open');
    }
    const [first, second, third] = tabs;
    await save(third, 'a', circle(449));  // over the first tab's a, with b's circle in it
    await reload(first);
    await save(first, 'c', kLoad + row(0) + circle(489));
    await save(second, 'b');
    await save(second, 'd', circle(449));
    await everyTabHolds('after saves in three tabs');
    await reload(second);
    await reload(third);
    await save(third, 'b', circle(489));
    await save(first, 'a');
    await everyTabHolds('after reloads and more saves');
    const rescue = await rescueOnLeaving(second);
    await second.close();
    const fourth = await open();
    await rescued(rescue, fourth);
    await everyTabHolds('with a tab closed and a fresh one opened');
    await loadsAsTheScriptHost(fourth, 0, 'a fresh tab loading a');
    await loadsAsTheScriptHost(fourth, 3, 'the fresh tab loading d');
    for (const page of tabs.filter((p) => !p.isClosed())) {
      const problems = page.problems.concat(await page.evaluate(() => Module.zorbelPage.ended ?
        ['the editor ended'] : []));
      if (problems.length > 0) {
        throw new Error('a tab failed: ' + problems.join('; '));
      }
    }
  });
}

module.exports = { run };
