// Takes the picture of the web page's controls for the README and the manual:
// the page served from build/web in Debian's headless Chromium, the house
// sample opened from a link the page made, the editor showing it.
//   node page_picture.js WEB_DIR SAMPLES_DIR OUT.png   (NODE_PATH: playwright-core)
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');

const [webDir, samplesDir, out] = process.argv.slice(2).map((p) => path.resolve(p));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

async function main() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(webDir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
  try {
    const context = await browser.newContext({ viewport: { width: 1300, height: 560 } });
    const maker = await context.newPage();
    await maker.goto(url);
    await maker.waitForFunction(() => Module.zorbelPage.firstFrameMs !== null);
    await maker.setInputFiles('#upload', ['house.zbl', 'house.grd'].map((n) => path.join(samplesDir, n)));
    await maker.waitForFunction(() => Module.zorbelPage.filesSettled() &&
      document.getElementById('files').value === 'house.zbl');
    const link = await maker.evaluate(() => Module.zorbelPage.links.make('house.zbl'));
    await maker.close();

    const page = await (await browser.newContext({ viewport: { width: 1300, height: 560 } })).newPage();
    await page.goto(link);
    await page.waitForFunction(() => Module.zorbelPage.firstFrameMs !== null &&
                                     Module.zorbelPage.linkOpened !== undefined);
    const box = await page.locator('#screen').boundingBox();
    const frames = await page.evaluate(() => Module.zorbelPage.frames);
    await page.mouse.click(box.x + 320 * box.width / 640, box.y + 400 * box.height / 480);
    // The drawing is loaded and drawn: the frames settle.
    await page.waitForFunction((before) => Module.zorbelPage.frames > before + 1, frames);
    await page.waitForTimeout(1000);
    await page.mouse.move(box.x + 560 * box.width / 640, box.y + 120 * box.height / 480);
    await page.waitForTimeout(300);
    await page.screenshot({ path: out });
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error('page_picture: ' + (error && error.stack || error));
  process.exit(1);
});
