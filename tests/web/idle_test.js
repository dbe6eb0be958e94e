// What the page costs while the editor waits, each figure beside an empty
// page measured in the same run: 10 s of the title screen and 10 s of the
// menus waiting for a click (goal: at most 0.5 % of a core), the editor's tab
// in the background (goal: nothing at all, no timer and no frame asked for),
// and the time from a pointer move to the next frame the browser paints
// (goal: at most 17 ms). Fails only far beyond the goals (a busy loop); the
// figures are printed.
'use strict';

const fs = require('fs');
const { sleep, kStart, play, openEditor, test } = require('./harness');

const kSeconds = 10;

// Main-thread task seconds of one page, from the DevTools protocol.
async function taskClock(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  return async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
}

// CPU seconds of each renderer process under this test's process (other
// browsers may run on the machine meanwhile), by process id.
function rendererSeconds(browserPid) {
  const parent = new Map();
  const times = new Map();
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(pid), Number(fields[1]));
      if (fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1').includes('--type=renderer')) {
        // Time on a CPU of each of its threads, in nanoseconds.
        let ns = 0;
        for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
          ns += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'latin1').split(' ')[0]);
        }
        times.set(Number(pid), ns / 1e9);
      }
    } catch (error) {
      // the process ended meanwhile
    }
  }
  const ours = new Map();
  for (const [pid, seconds] of times) {
    for (let p = pid; p > 1; p = parent.get(p) || 0) {
      if (p === browserPid) {
        ours.set(pid, seconds);
        break;
      }
    }
  }
  return ours;
}

// Percent of a core over kSeconds: this browser's renderer processes together
// (a process that ended meanwhile left out), and the main-thread tasks of each
// page given.
async function measure(browserPid, pages) {
  const before = await Promise.all(pages.map((p) => p.tasks()));
  const cpuBefore = rendererSeconds(browserPid);
  const started = Date.now();
  await sleep(kSeconds * 1000);
  const seconds = (Date.now() - started) / 1000;
  const after = await Promise.all(pages.map((p) => p.tasks()));
  const renderers = new Map();
  for (const [pid, spent] of rendererSeconds(browserPid)) {
    renderers.set(pid, 100 * (spent - (cpuBefore.get(pid) || 0)) / seconds);
  }
  const sum = (keep) => [...renderers].filter(([pid]) => keep(pid))
    .reduce((total, [, percent]) => total + percent, 0);
  return {
    renderer: sum(() => true),
    // The processes started since `since` was taken: the editor's renderer
    // (and a spare one the browser keeps ready).
    since: (known) => sum((pid) => !known.has(pid)),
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
  const browserPid = process.pid;  // the browser runs under this test's process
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
  let alone = null;
  let editorsOwn = null;
  try {
    await sleep(1000);
    alone = await measure(browserPid, [empty]);
    figures.push(`empty page alone: this browser's renderer processes ${alone.renderer.toFixed(3)} %, ` +
                 `its main-thread tasks ${alone.tasks[0].toFixed(3)} %`);

    await test('the title screen waiting costs next to no CPU', async () => {
      editorsOwn = new Set(rendererSeconds(browserPid).keys());  // processes before it
      editor = await openEditor(context, url);
      editor.tasks = await taskClock(context, editor);
      await editor.mouse.move(10, 10);
      await sleep(1000);
      const title = await measure(browserPid, [editor, empty]);
      figures.push(`title screen: the editor's renderer processes ${title.since(editorsOwn).toFixed(3)} %, ` +
                   `the empty page's and the browser's others ` +
                   `${(title.renderer - title.since(editorsOwn)).toFixed(3)} %; ` +
                   `main-thread tasks ${title.tasks[0].toFixed(3)} % (the empty page beside it ` +
                   `${title.tasks[1].toFixed(3)} %) (goal <= 0.5 %)`);
      busy('the title screen', title.since(editorsOwn));
    });

    await test('the menus waiting for a click cost next to no CPU', async () => {
      await play(editor, kStart, palette, {});
      await editor.mouse.move(600, 300);
      await sleep(1000);
      const menus = await measure(browserPid, [editor, empty]);
      figures.push(`menus, waiting: the editor's renderer processes ${menus.since(editorsOwn).toFixed(3)} %, ` +
                   `the empty page's and the browser's others ` +
                   `${(menus.renderer - menus.since(editorsOwn)).toFixed(3)} %; ` +
                   `main-thread tasks ${menus.tasks[0].toFixed(3)} % (the empty page beside it ` +
                   `${menus.tasks[1].toFixed(3)} %) (goal <= 0.5 %)`);
      busy('the menus', menus.since(editorsOwn));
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

    await test('the waiting editor in a background tab asks for no timer and no frame', async () => {
      // Another tab in front puts the editor's behind it (headless Chromium may
      // still call it visible: the state is printed); waiting for input, the
      // page has nothing to run whatever its visibility.
      const front = await context.newPage();
      await front.goto('about:blank');
      await front.bringToFront();
      await sleep(500);
      const state = await editor.evaluate(() => document.visibilityState);
      await editor.evaluate(countScheduling);
      const hidden = await measure(browserPid, [editor]);
      const counts = await editor.evaluate(() => window.zorbelScheduling);
      figures.push(`background tab (document ${state}): main-thread tasks ${hidden.tasks[0].toFixed(3)} %, ` +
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
