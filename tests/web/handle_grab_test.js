// A quick user: the left button pressed the moment the pointer reaches a
// handle and the drag begun at once, with no pause anywhere, still grabs the
// handle.
'use strict';

const { kStart, primitives, play, readCanvas, canvasPoint, sleep, kWidth, openEditor, test } =
  require('./harness');

async function run({ context, url, palette }) {
  await test('a press right after a move onto a handle grabs it, the drag following at once', async () => {
    const page = await openEditor(context, url);
    await play(page, kStart + primitives(3) + 'wait 300\n', palette, {});
    // The circle's radius handle is at (419, 239): onto it, down, and away.
    const at = async (x, y) => {
      const p = await canvasPoint(page, x, y);
      await page.mouse.move(p.x, p.y);
    };
    await at(380, 300);
    await at(419, 239);
    await page.mouse.down({ button: 'left' });
    for (let x = 425; x <= 469; x += 4) {
      await at(x, 239);
    }
    await at(469, 239);
    await sleep(300);
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'left' });
    await page.mouse.up({ button: 'right' });
    await sleep(100);
    await page.keyboard.press('a');
    await sleep(300);
    const canvas = await readCanvas(page, palette);
    if (canvas[239 * kWidth + 469] !== 15 || canvas[239 * kWidth + 419] === 15) {
      throw new Error('the radius handle was not grabbed: no circle of radius 150 on the canvas');
    }
  });
}

module.exports = { run };
