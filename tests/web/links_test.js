// Links that carry a drawing: made with "Copy link" in one browser context
// and opened in a fresh one, where the editor shows the drawing as Load
// shows it; opened where a drawing of that name holds something else (the
// first free name, said in the note, nothing overwritten) and again (the same
// name, no new file); damaged and cut links (a note, nothing loaded); a
// drawing too large for a link; the link's size for each sample.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  kStart, kLoad, kFirstFile, runNative, nativeShot, play, readCanvas, sameScreen, openEditor, test,
} = require('./harness');

const samplesDir = path.join(process.env.ZORBEL_SOURCE_DIR || '.', 'samples');
const kSamples = ['house', 'chart', 'poster', 'ornament', 'fills'];
const sample = (name, extension) => fs.readFileSync(path.join(samplesDir, name + extension));

function upload(page, files) {
  return page.setInputFiles('#upload', files.map(([name, buffer]) =>
    ({ name, mimeType: 'application/octet-stream', buffer })))
    .then(() => page.waitForFunction((names) => {
      const listed = Array.from(document.querySelectorAll('#files option')).map((o) => o.value);
      return names.every((n) => listed.includes(n)) && Module.zorbelPage.filesSettled();
    }, files.map(([name]) => name), { timeout: 10000 }));
}

async function copyLink(page, name) {
  await page.selectOption('#files', name);
  await page.click('#copy-link');
  await page.waitForFunction((n) => Module.zorbelPage.lastLink && Module.zorbelPage.lastLink.name === n,
                             name, { timeout: 10000 });
  return page.evaluate(() => ({ link: document.getElementById('link').value,
                                shown: !document.getElementById('link').hidden,
                                note: document.getElementById('note').textContent,
                                characters: Module.zorbelPage.lastLink.characters }));
}

// The directory's files with their bytes (base64), as the page keeps them.
function filesOf(page) {
  return page.evaluate(() => {
    const out = {};
    for (const name of Module.FS.readdir('/zorbel')) {
      const at = '/zorbel/' + name;
      if (name !== '.' && name !== '..' && Module.FS.isFile(Module.FS.stat(at).mode)) {
        out[name] = btoa(String.fromCharCode.apply(null, Module.FS.readFile(at)));
      }
    }
    return out;
  });
}
const bytesOf = (files, name) => Buffer.from(files[name] || '', 'base64');

async function opened(context, link) {
  const page = await openEditor(context, link);
  await page.waitForFunction(() => Module.zorbelPage.linkOpened !== undefined, null, { timeout: 10000 });
  await page.waitForFunction(() => Module.zorbelPage.filesSettled(), null, { timeout: 10000 });
  return page;
}

// The page opened anew at the link (from the page's own address a link
// would only move within the page).
async function reopen(page, link) {
  await page.goto('about:blank');
  await page.goto(link);
  await page.waitForFunction(() => window.Module && Module.zorbelPage &&
                                   Module.zorbelPage.linkOpened !== undefined, null, { timeout: 20000 });
  await page.waitForFunction(() => Module.zorbelPage.filesSettled(), null, { timeout: 10000 });
}

async function run({ context, newContext, url, palette, workDir }) {
  fs.mkdirSync(workDir, { recursive: true });
  const maker = await openEditor(context, url);
  await upload(maker, kSamples.flatMap((n) => [[n + '.zbl', sample(n, '.zbl')], [n + '.grd', sample(n, '.grd')]]));
  const made = await copyLink(maker, 'house.zbl');

  await test('a link made in one browser opens the drawing and its grid in a fresh one', async () => {
    if (!made.shown || !made.link.startsWith(url + '#') || !/^Link copied|^Copy the link/.test(made.note)) {
      throw new Error('Copy link gave ' + JSON.stringify(made));
    }
    const fresh = await newContext();
    try {
      const page = await opened(fresh, made.link);
      const state = await page.evaluate(() => ({ opened: Module.zorbelPage.linkOpened,
                                                 note: document.getElementById('note').textContent,
                                                 hash: location.hash }));
      const files = await filesOf(page);
      if (state.opened.name !== 'house.zbl' || state.note !== 'The link\'s drawing is house.zbl.' ||
          state.hash !== '') {
        throw new Error('the opened page shows ' + JSON.stringify(state));
      }
      if (!bytesOf(files, 'house.zbl').equals(sample('house', '.zbl')) ||
          !bytesOf(files, 'house.grd').equals(sample('house', '.grd')) ||
          Object.keys(files).length !== 2) {
        throw new Error('the directory holds ' + Object.keys(files).join(', ') + ' not the pair');
      }
      // The editor loads it after the title screen, as Load loads it.
      const dir = path.join(workDir, 'opened');
      fs.mkdirSync(dir, { recursive: true });
      fs.writeFileSync(path.join(dir, 'house.zbl'), sample('house', '.zbl'));
      fs.writeFileSync(path.join(dir, 'house.grd'), sample('house', '.grd'));
      runNative(kStart + kLoad + kFirstFile + 'shot loaded.png\n', dir);
      const shots = {};
      await play(page, kStart + 'wait 300\nshot loaded.png\n', palette, shots);
      sameScreen(shots['loaded.png'], nativeShot(dir, 'loaded.png'), 'the link\'s drawing');
    } finally {
      await fresh.close();
    }
  });

  await test('a link never overwrites another drawing of its name: it takes the first free name', async () => {
    const other = await newContext();
    try {
      const page = await openEditor(other, url);
      await upload(page, [['house.zbl', sample('chart', '.zbl')], ['house.grd', sample('chart', '.grd')],
                          ['house1.grd', Buffer.from('1\r\n0\r\n')]]);
      await reopen(page, made.link);
      let note = await page.evaluate(() => document.getElementById('note').textContent);
      let files = await filesOf(page);
      if (note !== 'The link\'s drawing is house2.zbl: house.zbl in this browser holds another drawing.') {
        throw new Error('the note reads: ' + note);
      }
      if (!bytesOf(files, 'house.zbl').equals(sample('chart', '.zbl')) ||
          !bytesOf(files, 'house1.grd').equals(Buffer.from('1\r\n0\r\n')) ||
          !bytesOf(files, 'house2.zbl').equals(sample('house', '.zbl')) ||
          !bytesOf(files, 'house2.grd').equals(sample('house', '.grd'))) {
        throw new Error('the directory holds ' + Object.keys(files).join(', '));
      }
      // Opened again, the drawing is found under the name it was given.
      await reopen(page, made.link);
      note = await page.evaluate(() => document.getElementById('note').textContent);
      files = await filesOf(page);
      if (!/is house2\.zbl:/.test(note) || Object.keys(files).length !== 5) {
        throw new Error(`opened again: "${note}", files ${Object.keys(files).join(', ')}`);
      }
    } finally {
      await other.close();
    }
  });

  await test('a damaged or cut link says so and loads nothing', async () => {
    const at = made.link.indexOf('#') + 40;
    const flipped = made.link.slice(0, at) + (made.link[at] === 'A' ? 'B' : 'A') + made.link.slice(at + 1);
    const cut = made.link.slice(0, made.link.indexOf('#') + Math.floor((made.link.length - made.link.indexOf('#')) / 2));
    for (const [what, link] of [['damaged', flipped], ['cut', cut], ['not base64url', url + '#zbl1.$$$']]) {
      const fresh = await newContext();
      try {
        const page = await opened(fresh, link);
        const state = await page.evaluate(() => ({ opened: Module.zorbelPage.linkOpened,
                                                   note: document.getElementById('note').textContent,
                                                   started: Module.zorbelPage.ended === false }));
        const files = await filesOf(page);
        if (state.opened.name !== null || Object.keys(files).length !== 0 || !state.started ||
            state.note !== 'This link\'s drawing is damaged or cut short: nothing was loaded.') {
          throw new Error(`the ${what} link gave ${JSON.stringify(state)}, files ${Object.keys(files)}`);
        }
      } finally {
        await fresh.close();
      }
    }
  });

  await test('a drawing too large for a link is refused with a note; the size of each sample\'s link', async () => {
    let big = '';
    let seed = 7;
    for (let k = 0; k < 3000; ++k) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      big += ['l', seed % 640, (seed >> 10) % 640, (seed >> 3) % 480, (seed >> 7) % 480, 0, 0, 0, 0, '*']
        .map((f) => f + '\r\n').join('');
    }
    await upload(maker, [['big.zbl', Buffer.from(big)]]);
    const refused = await copyLink(maker, 'big.zbl');
    if (refused.shown || refused.characters <= 8192 ||
        !/^big\.zbl is too large for a link \(\d+ characters, at most 8192\): use Download/.test(refused.note)) {
      throw new Error('the large drawing gave ' + JSON.stringify(Object.assign(refused, { link: undefined })));
    }
    const sizes = [];
    for (const name of kSamples) {
      const characters = (await copyLink(maker, name + '.zbl')).characters;
      sizes.push(`${name} ${characters} (${characters - url.length} after the page's address)`);
    }
    console.log(`# link size in characters: ${sizes.join(', ')}; refused over 8192`);
  });
}

module.exports = { run };
