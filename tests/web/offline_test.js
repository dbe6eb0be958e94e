// The page with no network: after a first visit its service worker has kept
// the build's files, so the page reloaded with the network cut off (DevTools
// offline, and the server stopped) starts, loads a drawing kept in the
// browser and exports it; a rebuilt page (a new build's stamp) served later
// is the one shown at the next visit, every file of it of the new build, and
// the old build's cache is gone. Also whether the browser finds the page
// installable, and the first frame's time offline.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const {
  zorbelBinary, kStart, kLoad, kFirstFile, runNative, nativeShot, play, sameScreen, serve,
  openEditor, waitForTitleScreen, test,
} = require('./harness');

const samplesDir = path.join(process.env.ZORBEL_SOURCE_DIR || '.', 'samples');
const sample = (name) => fs.readFileSync(path.join(samplesDir, name));

function pageState(page) {
  return page.evaluate(async () => ({
    build: Module.zorbelPage.build,
    controlled: Boolean(navigator.serviceWorker.controller),
    caches: await caches.keys(),
    firstFrameMs: Module.zorbelPage.firstFrameMs,
    served: (globalThis.zorbelServed || []).join(', '),
    files: Array.from(document.querySelectorAll('#files option')).map((o) => o.value),
    scripts: performance.getEntriesByType('resource').map((r) => r.name)
      .filter((name) => /\.(js|wasm)(\?|$)/.test(name)),
  }));
}

// Waits for an asynchronous condition in the page (waitForFunction takes a
// promise for a truthy answer), asking again every 100 ms up to the timeout.
async function untilInPage(page, condition, argument, what) {
  const until = Date.now() + 20000;
  while (!(await page.evaluate(condition, argument))) {
    if (Date.now() > until) {
      throw new Error('timed out waiting for ' + what);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Waits until this build's worker runs the page and has kept every file.
async function keptOffline(page) {
  await untilInPage(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const name = 'zorbel-' + Module.zorbelPage.build;
    return Boolean(registration && registration.active && navigator.serviceWorker.controller &&
                   (await caches.has(name)) && (await (await caches.open(name)).keys()).length > 10);
  }, null, 'the service worker to keep the page');
}

async function cutOff(context, server) {
  await context.setOffline(true);
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
}

// A copy of the built page (what the worker keeps) to serve and rebuild.
function copyPage(webDir, dir) {
  for (const name of fs.readdirSync(webDir)) {
    const from = path.join(webDir, name);
    if (fs.statSync(from).isFile() || name === 'manual' || name === 'pictures') {
      fs.cpSync(from, path.join(dir, name), { recursive: true });
    }
  }
}

// The page as a new build would make it: a new stamp in the page and its
// worker (so a new worker, and every file asked for under the new stamp).
// Its scripts say which build they are of when they run.
const kMarkedScripts = ['zorbel_page.js', 'zorbel_exports.js', 'zorbel_links.js'];
function rebuild(dir, oldBuild, newBuild) {
  for (const name of ['index.html', 'sw.js']) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split(oldBuild).join(newBuild));
  }
  for (const name of kMarkedScripts) {
    fs.appendFileSync(path.join(dir, name),
      `\n(globalThis.zorbelServed = globalThis.zorbelServed || []).push('${name} ${newBuild}');\n`);
  }
}
const servedAs = (build) => kMarkedScripts.map((name) => `${name} ${build}`).join(', ');

async function run({ newContext, webDir, palette, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
  const served = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-offline-'));
  copyPage(webDir, served);
  let server = await serve(served);
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  const context = await newContext();
  let firstBuild = null;
  try {
    const page = await openEditor(context, url);
    await keptOffline(page);
    firstBuild = (await pageState(page)).build;
    await page.setInputFiles('#upload', [
      { name: 'house.zbl', mimeType: 'application/octet-stream', buffer: sample('house.zbl') },
      { name: 'house.grd', mimeType: 'application/octet-stream', buffer: sample('house.grd') },
    ]);
    await page.waitForFunction(() => Module.zorbelPage.filesSettled() &&
      Array.from(document.querySelectorAll('#files option')).some((o) => o.value === 'house.zbl'),
    null, { timeout: 10000 });

    await test('the page reloaded with no network starts, loads a kept drawing and exports it', async () => {
      await cutOff(context, server);
      await page.reload();
      await waitForTitleScreen(page);
      const state = await pageState(page);
      if (state.build !== firstBuild || !state.files.includes('house.zbl')) {
        throw new Error('offline the page shows ' + JSON.stringify(state));
      }
      const dir = path.join(workDir, 'load');
      fs.mkdirSync(dir, { recursive: true });
      fs.writeFileSync(path.join(dir, 'house.zbl'), sample('house.zbl'));
      fs.writeFileSync(path.join(dir, 'house.grd'), sample('house.grd'));
      const script = kStart + kLoad + kFirstFile + 'shot loaded.png\n';
      runNative(script, dir);
      const shots = {};
      await play(page, script, palette, shots);
      sameScreen(shots['loaded.png'], nativeShot(dir, 'loaded.png'), 'the drawing loaded offline');
      const exported = Buffer.from(await page.evaluate(async () => {
        const made = await Module.zorbelPage.exports.drawing('png', 'house.zbl', { scale: 1 });
        return btoa(String.fromCharCode.apply(null, made.bytes));
      }), 'base64');
      spawnSync(path.join(path.dirname(zorbelBinary), '..', 'render', 'zorbel-render'),
                ['house.zbl', '-o', 'native.png'], { cwd: dir });
      if (!exported.equals(fs.readFileSync(path.join(dir, 'native.png')))) {
        throw new Error('the PNG exported offline is not the native tool\'s');
      }
      console.log(`# offline: first frame ${state.firstFrameMs.toFixed(0)} ms after the reload began`);
    });

    await test('a rebuilt page replaces the kept one at the next visit, no file of the old build beside it', async () => {
      const secondBuild = 'rebuilt' + firstBuild.slice(7);
      rebuild(served, firstBuild, secondBuild);
      server = await serve(served, port);
      await context.setOffline(false);
      await page.goto('about:blank');
      await page.goto(url);
      await waitForTitleScreen(page);
      let state = await pageState(page);
      const foreign = state.scripts.filter((name) => !name.includes('v=' + secondBuild));
      if (state.build !== secondBuild || foreign.length > 0 || state.served !== servedAs(secondBuild)) {
        throw new Error(`the next visit shows build ${state.build} with ${foreign.join(', ')}; ` +
                        `its scripts ran as "${state.served}"`);
      }
      await untilInPage(page, async (build) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === 'zorbel-' + build;
      }, secondBuild, 'the old build\'s cache to go');
      await keptOffline(page);
      await cutOff(context, server);
      await page.reload();
      await waitForTitleScreen(page);
      state = await pageState(page);
      if (state.build !== secondBuild || !state.files.includes('house.zbl') ||
          state.served !== servedAs(secondBuild)) {
        throw new Error('offline after the rebuild the page shows ' + JSON.stringify(state));
      }
    });

    await test('the browser finds the page installable as an app', async () => {
      await context.setOffline(false);
      server = await serve(served, port);
      await page.goto(url);
      await waitForTitleScreen(page);
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      const manifest = await cdp.send('Page.getAppManifest');
      // A browser context made for a test is an incognito one, where no app installs.
      const errors = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
      if (errors.length > 0 || (manifest.errors || []).length > 0) {
        throw new Error('not installable: ' + JSON.stringify({ errors, manifest: manifest.errors }));
      }
      console.log('# installable: ' + (installabilityErrors.length === 0 ? 'yes'
        : 'yes but for ' + installabilityErrors.map((e) => e.errorId).join(', ')));
    });
  } finally {
    await context.close();
    server.close();
    fs.rmSync(served, { recursive: true, force: true });
  }
}

module.exports = { run };
