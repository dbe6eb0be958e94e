// The web page in a real headless Chromium (Debian's), driven through the
// DevTools protocol with playwright-core. Runs every topic file beside it
// (`*_test.js`: editor_test.js first, then the others by name), each a module
// whose run(ctx) calls harness.test for its cases.
//   node web_page_test.js --web build/web --zorbel build/release/src/shell/zorbel
//        --timing build/release/bench/rubber_band_timing --work DIR [--only NAME,...]
// Prints one "ok"/"not ok" line per test and "web: N passed, M failed" last.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const harness = require('./harness');

const { workDir, webDir, results } = harness;

// The topic files, editor_test.js first; --only editor,tabs keeps those named.
function topics() {
  const at = process.argv.indexOf('--only');
  const only = at >= 0 ? process.argv[at + 1].split(',') : null;
  const names = fs.readdirSync(__dirname)
    .filter((n) => n.endsWith('_test.js') && n !== path.basename(__filename))
    .map((n) => n.slice(0, -'_test.js'.length))
    .filter((n) => !only || only.includes(n))
    .sort((a, b) => (a === 'editor' ? -1 : b === 'editor' ? 1 : a.localeCompare(b)));
  return names;
}

async function main() {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const server = await harness.serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-chromium-'));
  const browser = await harness.launch(profile);
  const newContext = () => browser.newContext({ viewport: { width: 1400, height: 1100 } });
  try {
    // The title screen as the script host shows it gives the palette too.
    const titleDir = path.join(workDir, 'title');
    const titleRun = harness.runNative('wait 100\nshot title.png\n', titleDir);
    if (titleRun.status !== 3) {
      throw new Error('the script host did not run: ' + titleRun.err);
    }
    const nativeTitle = harness.nativeShot(titleDir, 'title.png');
    const palette = nativeTitle.palette;
    for (const name of topics()) {
      console.log(`# --- ${name} ---`);
      // Each topic gets a browser context of its own: its own storage, its own tabs.
      const context = await newContext();
      try {
        await require(`./${name}_test.js`).run({
          browser, context, newContext, url, palette, nativeTitle, webDir,
          workDir: path.join(workDir, name),
        });
      } catch (error) {
        results.failed += 1;
        console.log(`not ok - ${name}: the topic could not run: ` + (error && error.stack || error));
      } finally {
        await context.close();
      }
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`web: ${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log('not ok - the browser test could not run: ' + (error && error.stack || error));
  console.log(`web: ${results.passed} passed, ${results.failed + 1} failed`);
  process.exit(1);
});
