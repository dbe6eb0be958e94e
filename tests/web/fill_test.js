// The flood fill as the page's build compiles it (WebAssembly with SIMD): its
// unit tests, the reference against a plain queue fill among them, run under
// Node; and a fill of each benchmark scene in the page beside the native
// build's figure of the same run (goal: within 2x; fails only beyond 10x).
'use strict';

const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const { timingBinary, test } = require('./harness');

// "fill open: 7.10 us ..." lines to { open: 7.1, ... }.
function fillTimes(text) {
  const times = {};
  for (const match of text.matchAll(/^fill (\w+): ([0-9.]+) us/gm)) {
    times[match[1]] = Number(match[2]);
  }
  return times;
}

async function run({ context, url, webDir }) {
  await test('the flood fill tests pass as the page build compiles them (Node)', async () => {
    const unit = path.join(webDir, 'tests', 'web_unit_floodfill.js');
    const result = spawnSync(process.execPath, [unit], { encoding: 'utf8', timeout: 240000 });
    const passed = /\[  PASSED  \] (\d+) tests?/.exec(result.stdout || '');
    if (result.status !== 0 || !passed) {
      throw new Error(`status ${result.status}: ${(result.stdout || '').slice(-2000)}` +
                      `${result.stderr || ''}`);
    }
    console.log(`# the page build's flood fill tests: ${passed[1]} passed under Node`);
  });

  await test('a fill of each scene in the page stays near the native figure', async () => {
    const page = await context.newPage();
    await page.goto(url + 'bench/floodfill.html');
    await page.waitForFunction(() => document.title === 'done', null, { timeout: 120000 });
    const inPage = fillTimes(await page.evaluate(() => document.getElementById('out').textContent));
    const native = fillTimes(
      execFileSync(path.join(path.dirname(timingBinary), 'floodfill_timing')).toString());
    await page.close();
    const scenes = Object.keys(native);
    if (scenes.length !== 5 || scenes.some((s) => !(inPage[s] > 0))) {
      throw new Error(`figures missing: page ${JSON.stringify(inPage)}, ` +
                      `native ${JSON.stringify(native)}`);
    }
    const far = [];
    for (const scene of scenes) {
      const ratio = inPage[scene] / native[scene];
      console.log(`# speed: fill ${scene} in the page ${inPage[scene].toFixed(2)} us, native ` +
                  `${native[scene].toFixed(2)} us: ${ratio.toFixed(2)}x (goal <= 2x)`);
      if (ratio > 10) {
        far.push(scene);
      }
    }
    if (far.length > 0) {
      throw new Error('far slower in the page: ' + far.join(', '));
    }
  });
}

module.exports = { run };
