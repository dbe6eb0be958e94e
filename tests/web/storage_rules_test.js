// Two tabs writing one name of the page's directory, step by step: what one
// tab changed and has not yet stored is not overwritten by what the other
// stored, and what a tab reads back from the other is not a change of its own
// to store again. Each step waits on what the page shows of it: the editor
// asleep waiting for input only, a broadcast received, the storage's read
// behind a later transaction.
'use strict';

const { openEditor, test } = require('./harness');

const kName = '/zorbel/SHARED.ZBL';
const kBound = { timeout: 20000 };

// Records the timeout of the editor's waits, to know when it is asleep until
// its next input (no timer set): then it stores nothing by itself.
async function watchWaits(page) {
  await page.evaluate(() => {
    const zorbelPage = Module.zorbelPage;
    const wait = zorbelPage.waitForEvent;
    zorbelPage.waitForEvent = function (timeoutMs) {
      zorbelPage.lastWaitMs = timeoutMs;
      return wait.call(zorbelPage, timeoutMs);
    };
  });
}

// A move of the mouse over the canvas wakes the editor, whose next wait
// stores this tab's changes; then it waits until it sleeps again.
async function wakeAndSleep(page) {
  await page.evaluate(() => { Module.zorbelPage.lastWaitMs = 0; });
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.move(box.x + 10 + Math.random() * 100, box.y + 100);
  await page.waitForFunction(() => {
    const p = Module.zorbelPage;
    return p.waiting && p.events.length === 0 && p.lastWaitMs < 0;
  }, null, kBound);
}

async function settled(page) {
  await page.waitForFunction(() => Module.zorbelPage.filesSettled(), null, kBound);
}

function write(page, text) {
  return page.evaluate(([name, bytes]) => Module.FS.writeFile(name, bytes), [kName, text]);
}

function contentOf(page) {
  return page.evaluate((name) => {
    try {
      return Module.FS.readFile(name, { encoding: 'utf8' });
    } catch (error) {
      return null;
    }
  }, kName);
}

function stored(page) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/zorbel');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      const get = database.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(name);
      get.onsuccess = () => {
        database.close();
        resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
      };
      get.onerror = () => reject(get.error);
    };
  }), kName);
}

// Listens in the tab for the broadcast of a store of the name. The page's own
// channel was made first, so it hears each broadcast first; `writeOnArrival`
// is written into the tab right after it, while its read is under way.
function listen(page, writeOnArrival = null) {
  return page.evaluate(([name, bytes]) => {
    const zorbelPage = Module.zorbelPage;
    zorbelPage.heardStore = false;
    const channel = new BroadcastChannel('zorbel-files');
    channel.onmessage = (event) => {
      if (event.data && Array.isArray(event.data.paths) && event.data.paths.includes(name)) {
        if (bytes !== null) {
          Module.FS.writeFile(name, bytes);
        }
        zorbelPage.heardStore = true;
        channel.close();
      }
    };
  }, [kName, writeOnArrival]);
}

// Once the tab heard the broadcast: a read-write transaction started now
// completes only after every read the tab started before it.
async function readsDone(page) {
  await page.waitForFunction(() => Module.zorbelPage.heardStore, null, kBound);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/zorbel');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      const transaction = database.transaction(['FILE_DATA'], 'readwrite');
      transaction.objectStore('FILE_DATA').get('/zorbel');
      transaction.oncomplete = () => { database.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }));
}

function expectEqual(got, expected, what) {
  if (got !== expected) {
    throw new Error(`${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(expected)}`);
  }
}

async function run({ context, url }) {
  const first = await openEditor(context, url);
  const second = await openEditor(context, url);
  for (const page of [first, second]) {
    await watchWaits(page);
    await wakeAndSleep(page);
    await settled(page);
  }

  // The user's word in a tab outlives what another tab stored meanwhile, in
  // the tab and then in the storage and the other tab.
  async function keepsItsOwnWord(what, mine, theirs, writeMineFirst) {
    await listen(first, writeMineFirst ? null : mine);
    if (writeMineFirst) {
      await write(first, mine);  // changed, not yet stored: the tab is asleep
    }
    await write(second, theirs);
    await wakeAndSleep(second);
    await readsDone(first);
    expectEqual(await contentOf(first), mine, `${what}: the tab's own change after the other's store`);
    await wakeAndSleep(first);
    await settled(first);
    await settled(second);
    expectEqual(await stored(first), mine, `${what}: the storage`);
    expectEqual(await contentOf(second), mine, `${what}: the other tab`);
  }

  await test('a name changed in one tab and not yet stored is not overwritten by another tab\'s store', async () => {
    await keepsItsOwnWord('changed before the other tab stored', 'mine 1', 'theirs 1', true);
  });

  await test('a name changed in one tab while it reads another tab\'s store keeps the change', async () => {
    await keepsItsOwnWord('changed while reading', 'mine 2', 'theirs 2', false);
  });

  await test('what a tab reads back from another tab is not a change of its own to store again', async () => {
    await first.evaluate((name) => {
      const zorbelPage = Module.zorbelPage;
      zorbelPage.settledAfterReading = null;
      const FS = Module.FS;
      const utime = FS.utime;
      // A record read back ends with its time; right after that reading the
      // tab has nothing of its own left to store.
      FS.utime = function (path) {
        const result = utime.apply(FS, arguments);
        if (path === name) {
          FS.utime = utime;
          Promise.resolve().then(() => { zorbelPage.settledAfterReading = zorbelPage.filesSettled(); });
        }
        return result;
      };
    }, kName);
    await write(second, 'theirs 3');
    await wakeAndSleep(second);
    await first.waitForFunction(() => Module.zorbelPage.settledAfterReading !== null, null, kBound);
    expectEqual(await first.evaluate(() => Module.zorbelPage.settledAfterReading), true,
      'the tab settled once it read the other tab\'s store');
    expectEqual(await contentOf(first), 'theirs 3', 'the tab');
  });

  for (const page of [first, second]) {
    if (page.problems.length > 0) {
      throw new Error('a tab failed: ' + page.problems.join('; '));
    }
  }
}

module.exports = { run };
