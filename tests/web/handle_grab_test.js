// A quick user: the left button pressed the moment the pointer reaches a
// handle and the drag begun at once, with no pause anywhere, still grabs the
// handle.
'use strict';

const { kStart, primitives, play, canvasPoint, openEditor, test } = require('./harness');

const kWhite = [255, 255, 255];  // colour 15: the figures
const kBlack = [0, 0, 0];

// Waits until the canvas pixel (x, y) has the colour `rgb`; `what` when it never does.
async function until(page, x, y, rgb, what) {
  try {
    await page.waitForFunction(([px, py, want]) => {
      const d = document.getElementById('screen').getContext('2d').getImageData(px, py, 1, 1).data;
      return d[0] === want[0] && d[1] === want[1] && d[2] === want[2];
    }, [x, y, rgb], { timeout: 5000 });
  } catch (error) {
    throw new Error(what);
  }
}

async function run({ context, url, palette }) {
  await test('a press right after a move onto a handle grabs it, the drag following at once', async () => {
    const page = await openEditor(context, url);
    await play(page, kStart + primitives(3) + 'wait 300\n', palette, {});
    // The circle's centre is (319, 239), its radius handle at (419, 239):
    // onto the handle, down, and away to a radius of 150 at once.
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
    await until(page, 169, 239, kWhite, 'the radius handle was not grabbed: no circle of radius 150');
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'left' });
    await page.mouse.up({ button: 'right' });
    await page.keyboard.press('a');
    // Kept: the handle's square at the circle's right gone, the circle there.
    await until(page, 464, 237, kBlack, 'the circle was not kept with the key');
    await until(page, 169, 239, kWhite, 'the kept circle is not of radius 150');
  });
}

module.exports = { run };
