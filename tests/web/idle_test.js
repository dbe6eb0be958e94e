// What the page costs while the editor waits, each figure beside an empty
// page measured in the same run: 10 s of the title screen and 10 s of the
// menus waiting for a click (goal: at most 0.5 % of a core), the editor's tab
// hidden (goal: nothing at all: no task, no timer), and the time from a
// pointer move to the next frame the browser paints (goal: at most 17 ms).
// Fails only far beyond the goals (a busy loop); the figures are printed.
'use strict';

const { sleep, kStart, play, openEditor, cpuSeconds, test } = require('./harness');

const kSeconds = 10;

// Main-thread task seconds of one page, from the DevTools protocol.
async function taskClock(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  return async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
}

// Percent of a core over kSeconds: the renderer processes together, and the
// main-thread tasks of each page given.
async function measure(pages) {
  const before = await Promise.all(pages.map((p) => p.tasks()));
  const cpuBefore = cpuSeconds('--type=renderer');
  const started = Date.now();
  await sleep(kSeconds * 1000);
  const seconds = (Date.now() - started) / 1000;
  const after = await Promise.all(pages.map((p) => p.tasks()));
  return {
    renderer: 100 * (cpuSeconds('--type=renderer') - cpuBefore) / seconds,
    tasks: after.map((a, k) => 100 * (a - before[k]) / seconds),
  };
}

// Counts the timers and frame callbacks the page asks for from now on.
function countScheduling() {
  const counts = { timers: 0, frames: 0 };
  for (const name of ['setTimeout', 'setInterval']) {
    const original = window[name];
    window[name] = function () {
      counts.timers += 1;
      return original.apply(window, arguments);
    };
  }
  const originalFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = function (callback) {
    counts.frames += 1;
    return originalFrame.call(window, callback);
  };
  window.zorbelScheduling = counts;
}

async function run({ context, newContext, url, palette }) {
  const figures = [];
  const busy = (what, value) => {
    if (value > 25) {
      throw new Error(`${what} keeps a core busy: ${value.toFixed(1)} %`);
    }
  };

  // The empty page alone first, then the editor beside it (its own context,
  // so its own renderer process).
  const emptyContext = await newContext();
  const empty = await emptyContext.newPage();
  await empty.goto('about:blank');
  empty.tasks = await taskClock(emptyContext, empty);
  let editor = null;
  try {
    await sleep(1000);
    const alone = await measure([empty]);
    figures.push(`empty page alone: renderer processes ${alone.renderer.toFixed(3)} %, ` +
                 `its main-thread tasks ${alone.tasks[0].toFixed(3)} %`);

    await test('the title screen waiting costs next to no CPU', async () => {
      editor = await openEditor(context, url);
      editor.tasks = await taskClock(context, editor);
      await editor.mouse.move(10, 10);
      await sleep(1000);
      const title = await measure([editor, empty]);
      figures.push(`title screen: renderer processes ${title.renderer.toFixed(3)} %, ` +
                   `main-thread tasks ${title.tasks[0].toFixed(3)} % (the empty page beside it ` +
                   `${title.tasks[1].toFixed(3)} %) (goal <= 0.5 %)`);
      busy('the title screen', title.renderer);
    });

    await test('the menus waiting for a click cost next to no CPU', async () => {
      await play(editor, kStart, palette, {});
      await editor.mouse.move(600, 300);
      await sleep(1000);
      const menus = await measure([editor, empty]);
      figures.push(`menus, waiting: renderer processes ${menus.renderer.toFixed(3)} %, ` +
                   `main-thread tasks ${menus.tasks[0].toFixed(3)} % (the empty page beside it ` +
                   `${menus.tasks[1].toFixed(3)} %) (goal <= 0.5 %)`);
      busy('the menus', menus.renderer);
    });

    await test('a pointer move reaches a painted frame within a few frames', async () => {
      // From the pointermove event to the first frame the editor shows after
      // it, and on to the browser's next animation frame (its paint).
      await editor.evaluate(() => {
        const page = Module.zorbelPage;
        const show = page.showFrame;
        window.zorbelLatency = { moveMs: null, shown: [], painted: [] };
        const record = window.zorbelLatency;
        window.addEventListener('pointermove', () => {
          record.moveMs = performance.now();
        }, true);
        page.showFrame = function (pointer) {
          show(pointer);
          if (record.moveMs !== null) {
            const moved = record.moveMs;
            record.moveMs = null;
            record.shown.push(performance.now() - moved);
            requestAnimationFrame(() => record.painted.push(performance.now() - moved));
          }
        };
      });
      const box = await editor.evaluate(() => {
        const b = document.getElementById('screen').getBoundingClientRect();
        return { left: b.left, top: b.top, scale: b.width / 640 };
      });
      for (let k = 0; k < 20; ++k) {
        await editor.mouse.move(box.left + (400 + 30 * (k % 2)) * box.scale,
                                box.top + (300 + 10 * (k % 3)) * box.scale);
        await sleep(150);
      }
      const record = await editor.evaluate(() => window.zorbelLatency);
      if (record.painted.length < 10) {
        throw new Error(`only ${record.painted.length} of 20 moves were shown`);
      }
      const sorted = (list) => list.slice().sort((a, b) => a - b);
      const painted = sorted(record.painted);
      const shown = sorted(record.shown);
      const median = (list) => list[Math.floor((list.length - 1) / 2)];
      figures.push(`pointer move to frame: shown after ${median(shown).toFixed(1)} ms, painted ` +
                   `after ${median(painted).toFixed(1)} ms (median; worst ` +
                   `${painted[painted.length - 1].toFixed(1)} ms, ${painted.length} moves) ` +
                   `(goal <= 17 ms)`);
      if (median(painted) > 100) {
        throw new Error(`a move takes ${median(painted).toFixed(1)} ms to reach the screen`);
      }
    });

    await test('the editor in a hidden tab does nothing at all', async () => {
      // The empty page's tab in front hides the editor's.
      const front = await context.newPage();
      await front.goto('about:blank');
      await front.bringToFront();
      await sleep(500);
      const state = await editor.evaluate(() => document.visibilityState);
      await editor.evaluate(countScheduling);
      const hidden = await measure([editor]);
      const counts = await editor.evaluate(() => window.zorbelScheduling);
      figures.push(`hidden tab (${state}): main-thread tasks ${hidden.tasks[0].toFixed(3)} %, ` +
                   `${counts.timers} timers and ${counts.frames} frame callbacks asked for ` +
                   `over ${kSeconds} s (goal: none)`);
      await front.close();
      if (counts.timers + counts.frames > 0) {
        throw new Error(`the waiting editor asked for ${counts.timers} timers and ` +
                        `${counts.frames} frames`);
      }
      busy('the hidden tab', hidden.tasks[0]);
    });
  } finally {
    await emptyContext.close();
    for (const line of figures) {
      console.log('# speed: idle ' + line);
    }
  }
}

module.exports = { run };
