// Input the page takes besides the mouse and the keys: drawings made with a
// pen (tip the left button, barrel button the right) and with a finger (a
// tap is a click, a press and drag the left button, a second finger's tap the
// right button until the first finger lifts), each saved as the script host
// saves the same drawing made with the mouse; and files dropped on the page,
// uploaded as Upload uploads them, with the same note for a refused name.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  sleep, kWaitScale, kStart, primitives, kCircle, saveAs, runNative, canvasPoint, browserKey,
  openEditor, test,
} = require('./harness');

// Plays a script's lines: waits, keys and typing as the harness plays them,
// the pointer's words by `pointer(word, a, b, c)`, which answers false for a
// word it does not know.
async function playLines(page, script, pointer, what) {
  for (const raw of script.split('\n')) {
    const line = raw.trim();
    if (line === '') {
      continue;
    }
    const [word, a, b, c] = line.split(' ');
    if (word === 'wait') {
      await sleep(Number(a) * kWaitScale);
    } else if (word === 'key') {
      await page.keyboard.press(browserKey(line.slice(4)));
    } else if (word === 'type') {
      for (const ch of line.slice(5)) {
        await page.keyboard.press(ch);
      }
    } else if (!(await pointer(word, a, b, c))) {
      throw new Error(`cannot play ${what}: ${line}`);
    }
  }
}

// The harness's script words with the mouse's clicks as taps, and a drag
// by a finger: `finger down|move|up X Y`, `second down|up` (a second finger
// beside the first).
function playTouch(page, cdp, script) {
  let first = null;
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const at = async (x, y, id) => Object.assign(await canvasPoint(page, Number(x), Number(y)), { id });
  return playLines(page, script, async (word, a, b, c) => {
    if (word === 'click') {
      await touch('touchStart', [await at(a, b, 0)]);
      await sleep(50 * kWaitScale);
      await touch('touchEnd', []);
      await sleep(50 * kWaitScale);
    } else if (word === 'finger' && a === 'up') {
      await touch('touchEnd', []);
      first = null;
    } else if (word === 'finger') {
      first = await at(b, c, 0);
      await touch(a === 'down' ? 'touchStart' : 'touchMove', [first]);
    } else if (word === 'second') {
      const second = { x: first.x + 40, y: first.y + 40, id: 1 };
      await touch(a === 'down' ? 'touchStart' : 'touchEnd', a === 'down' ? [first, second] : [first]);
    } else {
      return false;
    }
    return true;
  }, 'by touch');
}

// The finger rests on the handle a moment before it drags, as a finger does
// (a mouse rests there before its press: it hovers).
// The harness's mouse words played with a pen through the DevTools
// protocol: its tip the left button, its barrel button the right one.
function playPen(page, cdp, script) {
  let held = 0;
  let at = { x: 0, y: 0 };
  const bits = { left: 1, right: 2 };
  const send = (type, button) => cdp.send('Input.dispatchMouseEvent', {
    type, x: at.x, y: at.y, button: button || 'none', buttons: held, clickCount: 1, pointerType: 'pen',
  });
  return playLines(page, script, async (word, a, b) => {
    if (word === 'move' || word === 'click') {
      at = await canvasPoint(page, Number(a), Number(b));
      await send('mouseMoved');
      if (word === 'click') {
        held |= 1;
        await send('mousePressed', 'left');
        await sleep(50 * kWaitScale);
        held &= ~1;
        await send('mouseReleased', 'left');
        await sleep(50 * kWaitScale);
      }
    } else if (word === 'press' || word === 'release') {
      held = word === 'press' ? held | bits[a] : held & ~bits[a];
      await send(word === 'press' ? 'mousePressed' : 'mouseReleased', a);
    } else {
      return false;
    }
    return true;
  }, 'with a pen');
}

const kTouchCircle = primitives(3) + 'finger down 419 239\nwait 200\nfinger move 444 239\nwait 20\n' +
  'finger move 469 239\nwait 20\nsecond down\nwait 20\nsecond up\nwait 20\nfinger up\nwait 20\n' +
  'key a\nwait 100\n';

async function run({ browser, context, url, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });

  // The circle drawn in a fresh page by `player` (with `how` the browser
  // context's options), saved as NAME: the file the script host saves when
  // the mouse draws it (the same handle drag, the right button ending it).
  async function sameAsTheMouse(name, player, script, how) {
    const dir = path.join(workDir, name);
    runNative(kStart + kCircle + saveAs(name), dir);
    const expected = fs.readFileSync(path.join(dir, name + '.zbl'));
    const own = await browser.newContext(Object.assign({ viewport: { width: 1400, height: 1100 } }, how));
    try {
      const page = await openEditor(own, url);
      await player(page, await own.newCDPSession(page), kStart + script + saveAs(name));
      await page.waitForFunction((file) => Module.zorbelPage.filesSettled() &&
        Module.FS.readdir('/zorbel').includes(file), name + '.zbl', { timeout: 10000 });
      const saved = Buffer.from(await page.evaluate((file) =>
        btoa(String.fromCharCode.apply(null, Module.FS.readFile('/zorbel/' + file))), name + '.zbl'), 'base64');
      if (!saved.equals(expected)) {
        throw new Error(`the drawing differs from the mouse's:\n${saved}\nexpected\n${expected}`);
      }
    } finally {
      await own.close();
    }
  }

  await test('a circle drawn with a finger by its handles, ended by a second finger, is the mouse\'s',
             () => sameAsTheMouse('touch1', playTouch, kTouchCircle, { hasTouch: true }));

  await test('a circle drawn with a pen, its barrel button ending the drag, is the mouse\'s',
             () => sameAsTheMouse('pen1', playPen, kCircle, {}));

  await test('files dropped on the page are uploaded as Upload uploads them', async () => {
    const page = await openEditor(context, url);
    const result = await page.evaluate(() => {
      const carried = new DataTransfer();
      carried.items.add(new File(['l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n'], 'dropped.zbl'));
      carried.items.add(new File(['1\r\n0\r\n'], 'DROPPED.GRD'));
      carried.items.add(new File(['not a drawing'], 'notes.txt'));
      const canvas = document.getElementById('screen');
      const over = canvas.dispatchEvent(new DragEvent('dragover', { dataTransfer: carried, bubbles: true, cancelable: true }));
      const dropped = canvas.dispatchEvent(new DragEvent('drop', { dataTransfer: carried, bubbles: true, cancelable: true }));
      return { overTaken: !over, dropTaken: !dropped };
    });
    if (!result.overTaken || !result.dropTaken) {
      throw new Error('the page left the drop to the browser: ' + JSON.stringify(result));
    }
    await page.waitForFunction(() => {
      const listed = Array.from(document.querySelectorAll('#files option')).map((o) => o.value);
      return listed.includes('dropped.zbl') && listed.includes('DROPPED.GRD') && Module.zorbelPage.filesSettled();
    }, null, { timeout: 10000 });
    const state = await page.evaluate(() => ({
      note: document.getElementById('note').textContent,
      files: Module.FS.readdir('/zorbel').filter((n) => n !== '.' && n !== '..').sort(),
      grid: new TextDecoder().decode(Module.FS.readFile('/zorbel/DROPPED.GRD')),
    }));
    if (state.note !== 'Not uploaded (only .zbl, .grd and .bmp files): notes.txt' ||
        state.files.join(' ') !== 'DROPPED.GRD dropped.zbl' || state.grid !== '1\r\n0\r\n') {
      throw new Error('after the drop: ' + JSON.stringify(state));
    }
  });
}

module.exports = { run };
