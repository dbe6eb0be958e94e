// The page being left ends the program as a hangup ends the window editor:
// in every state the program waits in, its wait ends at once, its unsaved
// drawing is written under a fresh zsaveN name (Save as..'s own bytes) and
// stored in the browser, and the program ends. The times from the page's
// pagehide to the program's end and to the rescue stored are reported; a tab
// really closed after its leave question was answered yes leaves its rescue
// for the next visit.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  kStart, kCircle, kSaveAs, primitives, move, saveAs, runNative, play, openEditor,
  waitForTitleScreen, directoryOf, storageOf, freeRescueName, test,
} = require('./harness');

// Generous: a wait that went on would take its whole length (three seconds
// for the message box) or for ever.
const kEndBoundMs = 1000;
const kStoredBoundMs = 3000;

const kStates = [
  { name: 'title screen', script: '', work: false },
  { name: 'menus waiting', script: kStart + kCircle + 'wait 300\n', work: true },
  { name: 'menu open', script: kStart + kCircle + 'click 100 8\nwait 300\n', work: true },
  { name: 'Save as.. text entry', script: kStart + kCircle + kSaveAs + 'wait 300\ntype abc\nwait 200\n',
    work: true },
  // "Max 8 Carachters": a half-second tone, then three seconds shown.
  { name: 'message box delay',
    script: kStart + kCircle + kSaveAs + 'wait 300\ntype toolongname\nkey enter\nwait 1000\n',
    work: true },
  { name: 'handle drag',
    script: kStart + kCircle + primitives(3) + move(419, 239) + 'press left\nwait 20\n' +
            move(450, 239) + 'wait 200\n',
    work: true },
];

// The storage's files of the directory: name -> bytes as "1,2,3".
async function storedFiles(page) {
  const stored = await storageOf(page);
  const out = {};
  Object.keys(stored).filter((key) => key.startsWith('/zorbel/') && stored[key] !== '<folder>')
    .forEach((key) => { out[key.slice('/zorbel/'.length)] = stored[key]; });
  return out;
}

function bytesOf(file) {
  return Array.from(fs.readFileSync(file)).join(',');
}

// The rescue pair in `files` is the reference drawing's, byte for byte.
function holdsWhole(files, base, reference, what) {
  for (const ext of ['.zbl', '.grd']) {
    if (files[base + ext] === undefined) {
      throw new Error(`${what}: no ${base + ext} (files: ${Object.keys(files).sort().join(', ')})`);
    }
    if (files[base + ext] !== reference[ext]) {
      throw new Error(`${what}: ${base + ext} is not the drawing Save as.. writes`);
    }
  }
}

async function run({ context, url, palette, workDir }) {
  // What Save as.. writes for the circle every state has drawn.
  const referenceDir = path.join(workDir, 'reference');
  fs.rmSync(referenceDir, { recursive: true, force: true });
  runNative(kStart + kCircle + saveAs('ref'), referenceDir);
  const reference = { '.zbl': bytesOf(path.join(referenceDir, 'ref.zbl')),
                      '.grd': bytesOf(path.join(referenceDir, 'ref.grd')) };

  for (const state of kStates) {
    await test(`the page left in the ${state.name} state: the program ends at once` +
               (state.work ? ', its drawing rescued and stored' : ''), async () => {
      const page = await openEditor(context, url);
      try {
        await play(page, state.script, palette, {});
        const base = freeRescueName(await directoryOf(page));
        const left = await page.evaluate((work) => {
          window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));
          const p = Module.zorbelPage;
          return { beingLeft: p.beingLeft, work };
        }, state.work);
        if (!left.beingLeft) {
          throw new Error('the page did not take pagehide');
        }
        await page.waitForFunction((work) => {
          const p = Module.zorbelPage;
          return p.ended && (!work || p.leftFilesStoredMs !== null);
        }, state.work, { timeout: 15000 });
        const times = await page.evaluate(() => {
          const p = Module.zorbelPage;
          return { ended: p.endedMs - p.leftMs,
                   stored: p.leftFilesStoredMs === null ? null : p.leftFilesStoredMs - p.leftMs,
                   code: p.exitCode, said: document.getElementById('terminal').textContent };
        });
        console.log(`# speed: page left in the ${state.name} state: program ended in ` +
                    `${times.ended.toFixed(1)} ms` +
                    (times.stored === null ? '' : `, rescue stored in ${times.stored.toFixed(1)} ms`));
        if (times.code !== 128 + 1) {
          throw new Error(`the program ended with ${times.code}, not as SIGHUP ends it (129)`);
        }
        if (times.ended > kEndBoundMs) {
          throw new Error(`the program ended ${times.ended.toFixed(0)} ms after the page was left`);
        }
        const stored = await storedFiles(page);
        if (!state.work) {
          if (/zsave/.test(times.said) || Object.keys(stored).some((n) => /^zsave/.test(n))) {
            throw new Error('a rescue was written with nothing at stake: ' + times.said);
          }
          return;
        }
        const told = `ZORBEL: ended by SIGHUP; the unsaved drawing was saved as /zorbel/${base}.zbl ` +
                     `(grid ${base}.grd)`;
        if (!times.said.includes(told)) {
          throw new Error(`the program did not say "${told}" but: ${times.said}`);
        }
        if (times.stored > kStoredBoundMs) {
          throw new Error(`the rescue was stored ${times.stored.toFixed(0)} ms after the page was left`);
        }
        holdsWhole(stored, base, reference, `the storage after the ${state.name}`);
        if (page.problems.length > 0) {
          throw new Error('the page failed: ' + page.problems.join('; '));
        }
      } finally {
        await page.close();
      }
    });
  }

  // Really left: the browser asks its leave question, the user says yes.
  const kLeavings = [
    { how: 'closed', leave: async (page) => {
      const closed = new Promise((resolve) => page.once('close', resolve));
      await page.close({ runBeforeUnload: true });
      await closed;
    } },
    { how: 'sent to another address', leave: (page) => page.goto('about:blank') },
  ];
  for (const leaving of kLeavings) {
    await test(`a tab ${leaving.how} after its leave question was answered yes leaves its ` +
               'drawing whole for a fresh page', async () => {
      const page = await openEditor(context, url);
      let asked = false;
      page.on('dialog', (dialog) => {
        asked = asked || dialog.type() === 'beforeunload';
        dialog.accept();
      });
      await play(page, kStart + kCircle + 'wait 300\n', palette, {});
      const base = freeRescueName(await directoryOf(page));
      await leaving.leave(page);
      if (!asked) {
        throw new Error('the tab was left without its leave question');
      }
      if (!page.isClosed()) {
        // Back again: a page the browser kept in its back-forward cache
        // starts again rather than showing the editor ended.
        await page.goBack();
        await waitForTitleScreen(page);
        const back = await page.evaluate(() => ({
          ended: Module.zorbelPage.ended,
          how: performance.getEntriesByType('navigation')[0].type,
        }));
        console.log(`# back to the page after leaving it: ${back.how === 'reload'
          ? 'kept in the back-forward cache, started again' : 'loaded again (' + back.how + ')'}`);
        if (back.ended) {
          throw new Error('the page came back with the editor ended');
        }
        holdsWhole(await directoryOf(page), base, reference, 'the page come back');
        await page.close();
      }
      const fresh = await openEditor(context, url);
      try {
        holdsWhole(await directoryOf(fresh), base, reference, 'the fresh page\'s directory');
        holdsWhole(await storedFiles(fresh), base, reference, 'the browser\'s storage');
      } finally {
        await fresh.close();
      }
    });
  }
}

module.exports = { run };
