// The page around the editor's canvas: it gathers the mouse, pen, touch and
// keys for the web host, shows its frames, plays the speaker, keeps the
// editor's directory in the browser's storage (IndexedDB) and offers upload
// (also by dropping files on the page) and download. The web host reaches it
// as Module.zorbelPage (browser_page.cpp); the page's other scripts (exports,
// links) through Module.zorbelPage.tools.
'use strict';

var Module = (function () {
  const kWidth = 640;
  const kHeight = 480;
  const kDirectory = '/zorbel';  // the editor's current directory
  const kPrintFile = 'lpt1.prn';

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const image = context.createImageData(kWidth, kHeight);
  const statusLine = document.getElementById('status');
  const fileList = document.getElementById('files');
  const terminal = document.getElementById('terminal');
  const note = document.getElementById('note');

  // The build this page belongs to (scripts/web.sh writes it into the page):
  // every file is asked for with it, so that no cache serves a file of another
  // build beside this page's.
  const buildMeta = document.querySelector('meta[name="zorbel-build"]');
  const build = buildMeta ? buildMeta.content : '';
  function url(name) { return build ? name + '?v=' + encodeURIComponent(build) : name; }

  const page = {
    build: build,
    events: [],           // {kind, x, y, button, key}, oldest first
    wake: null,           // resolves the program's wait, while it waits
    waiting: false,
    lastEventTakenMs: 0,  // performance.now() of the last event the program took
    firstFrameMs: null,   // when the first frame (the title screen) was shown
    frames: 0,
    leaveQuestion: false,
    beingLeft: false,     // the page is being left: the program writes its rescue and ends
    leftMs: null,         // performance.now() of the page being left,
    endedMs: null,        // of the program's end after it,
    leftFilesStoredMs: null,  // of its last files stored
    ended: false,
    exitCode: null,
    beforeStart: [],      // functions (may return promises) run once the files are read
    afterListing: [],     // functions run whenever the file list is shown anew
  };

  // --- the canvas: whole scale factors only, nearest neighbour -------------
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const bar = document.getElementById('bar').getBoundingClientRect().height;
    const width = Math.max(1, window.innerWidth - 20) * ratio;
    const height = Math.max(1, window.innerHeight - bar - 20) * ratio;
    const scale = Math.max(1, Math.floor(Math.min(width / kWidth, height / kHeight)));
    canvas.style.width = (kWidth * scale / ratio) + 'px';
    canvas.style.height = (kHeight * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  page.showFrame = function (pointer) {
    image.data.set(Module.HEAPU8.subarray(pointer, pointer + kWidth * kHeight * 4));
    context.putImageData(image, 0, 0);
    page.frames += 1;
    if (page.firstFrameMs === null) {
      page.firstFrameMs = performance.now();
    }
  };

  // --- input ----------------------------------------------------------------
  function screenPoint(event) {
    const box = canvas.getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - box.left) * kWidth / box.width),
      y: Math.floor((event.clientY - box.top) * kHeight / box.height),
    };
  }

  function push(event) {
    const last = page.events[page.events.length - 1];
    if (event.kind === 1 && last && last.kind === 1) {
      page.events[page.events.length - 1] = event;  // only the newest position counts
    } else {
      page.events.push(event);
    }
    if (page.wake) {
      const wake = page.wake;
      page.wake = null;
      wake();
    }
  }

  // A pointer's buttons as the bits of PointerEvent.buttons: 1 left, 2 right.
  // Pressing a second button while one is held comes as a pointermove, and
  // only the last release as a pointerup, so every pointer event is compared
  // with the buttons seen before. A pen is a mouse: its tip the left button,
  // its barrel button the right one.
  let buttonsDown = 0;
  function takeButtons(event, buttons) {
    const p = screenPoint(event);
    const now = buttons & 3;
    [[1, 0], [2, 1]].forEach(function (bit) {
      if ((now & bit[0]) !== (buttonsDown & bit[0])) {
        push({ kind: (now & bit[0]) ? 2 : 3, x: p.x, y: p.y, button: bit[1], key: '' });
      }
    });
    const changed = now !== buttonsDown;
    buttonsDown = now;
    return { point: p, changed: changed };
  }

  // Touch: the first finger on the canvas is the mouse with its left button
  // held. A second finger, while the first is down, presses the right button
  // as well; lifting the first finger lets both go, the left one first, as a
  // mouse's drag ends (a second finger's tap ends a handle's drag). Other
  // fingers count for nothing.
  const touch = { first: null, second: null, right: false };
  function touchPointer(event, kind) {
    const id = event.pointerId;
    if (kind === 'down') {
      if (touch.first === null) {
        touch.first = id;
      } else if (touch.second === null) {
        touch.second = id;
        touch.right = true;
      } else {
        return null;
      }
    } else if (kind === 'up') {
      if (id === touch.second) {
        touch.second = null;  // the right button stays down until the first finger lifts
        return null;
      }
      if (id !== touch.first) {
        return null;
      }
      touch.first = null;
      touch.second = null;
      touch.right = false;
    } else if (id !== touch.first) {
      return null;  // only the first finger moves the mouse
    }
    return (touch.first !== null ? 1 : 0) | (touch.right ? 2 : 0);
  }
  function buttonsOf(event, kind) {
    return event.pointerType === 'touch' ? touchPointer(event, kind) : event.buttons;
  }
  // A second finger's press and release are taken where the first finger is
  // (where the mouse is), not where the second finger touches.
  let lastPoint = { clientX: 0, clientY: 0 };
  function pointerEvent(kind) {
    return function (event) {
      const buttons = buttonsOf(event, kind);
      if (buttons === null) {
        return;
      }
      const at = event.pointerType === 'touch' && event.pointerId !== touch.first &&
                 kind !== 'move' && touch.first !== null ? lastPoint : event;
      if (at === event) {
        lastPoint = { clientX: event.clientX, clientY: event.clientY };
      }
      if (kind === 'down') {
        unlockAudio();
        canvas.focus();
        event.preventDefault();
        canvas.setPointerCapture(event.pointerId);
      }
      const taken = takeButtons(at, buttons);
      if (kind === 'move' && !taken.changed) {
        push({ kind: 1, x: taken.point.x, y: taken.point.y, button: 0, key: '' });
      }
    };
  }
  canvas.addEventListener('pointermove', pointerEvent('move'));
  canvas.addEventListener('pointerdown', pointerEvent('down'));
  canvas.addEventListener('pointerup', pointerEvent('up'));
  canvas.addEventListener('pointercancel', function (event) {
    if (event.pointerType === 'touch') {
      touch.first = null;
      touch.second = null;
      touch.right = false;
    }
    takeButtons(event, 0);
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  document.addEventListener('keydown', function (event) {
    const target = event.target;
    if (target !== canvas && target !== document.body) {
      return;  // typing into the page's own controls
    }
    if (event.ctrlKey || event.metaKey || event.altKey || event.key === 'F11' ||
        event.key === 'F12') {
      return;  // the browser's own shortcuts
    }
    event.preventDefault();  // Tab, Backspace, F1-F10 and the rest belong to the editor
    push({ kind: 4, x: 0, y: 0, button: 0, key: event.key });
  });

  const encoder = new TextEncoder();
  page.takeEvent = function (fields, keyPointer, keyCapacity) {
    const event = page.events.shift();
    if (!event) {
      return 0;
    }
    page.lastEventTakenMs = performance.now();
    const base = fields >> 2;
    Module.HEAP32[base] = event.kind;
    Module.HEAP32[base + 1] = event.x;
    Module.HEAP32[base + 2] = event.y;
    Module.HEAP32[base + 3] = event.button;
    const bytes = encoder.encode(event.key).subarray(0, keyCapacity - 1);
    Module.HEAPU8.set(bytes, keyPointer);
    Module.HEAPU8[keyPointer + bytes.length] = 0;
    return 1;
  };

  // The program's waits end here: Asyncify has put it to sleep until an event
  // arrives or the time is up. A negative timeout sets no timer: a program
  // waiting for input costs the browser nothing until the input comes.
  page.waitForEvent = function (timeoutMs) {
    page.waitTimeoutMs = timeoutMs;  // negative: the program waits for input alone
    // While the page is being left, what the program writes goes with its end.
    if (!page.beingLeft) {
      keepFiles();
    }
    if (page.events.length > 0 || page.beingLeft) {
      return Promise.resolve();
    }
    return new Promise(function (resolve) {
      page.waiting = true;
      const timer = timeoutMs < 0 ? null : setTimeout(function () {
        page.wake = null;
        page.waiting = false;
        resolve();
      }, timeoutMs);
      page.wake = function () {
        if (timer !== null) {
          clearTimeout(timer);
        }
        page.waiting = false;
        resolve();
      };
    });
  };

  // --- the speaker: a square wave, silent until the page is first clicked ----
  const audio = { context: null, oscillator: null, gain: null, hz: 0 };
  // A silent speaker suspends the audio context, whose rendering would
  // otherwise keep a thread of the tab busy while the editor waits.
  function applyTone() {
    if (!audio.context) {
      return;
    }
    const now = audio.context.currentTime;
    if (audio.hz > 0) {
      audio.oscillator.frequency.setValueAtTime(audio.hz, now);
    }
    audio.gain.gain.setValueAtTime(audio.hz > 0 ? 0.08 : 0, now);
    if (audio.hz > 0) {
      audio.context.resume();
    } else {
      audio.context.suspend();
    }
  }
  function unlockAudio() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (audio.context || !AudioContext) {
      return;
    }
    audio.context = new AudioContext();
    audio.oscillator = audio.context.createOscillator();
    audio.oscillator.type = 'square';
    audio.gain = audio.context.createGain();
    audio.gain.gain.value = 0;
    audio.oscillator.connect(audio.gain).connect(audio.context.destination);
    audio.oscillator.start();
    applyTone();
  }
  page.setTone = function (hz) {
    audio.hz = hz;
    applyTone();
  };

  // --- leaving the page while the drawing holds work --------------------------
  page.setLeaveQuestion = function (ask) { page.leaveQuestion = ask; };
  window.addEventListener('beforeunload', function (event) {
    if (page.leaveQuestion && !page.ended) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  // --- the editor's directory, kept file by file in IndexedDB ---------------
  // Every tab keeps the directory in its own memory and the browser's storage
  // holds one record per file (the records IDBFS kept: key "/zorbel/NAME",
  // {timestamp, mode, contents}). A tab writes to the storage only the names
  // it changed itself, in one transaction, then tells the other tabs which
  // names changed; they read those back. So no tab's copy takes away a file
  // another tab wrote. The working files of a replacement and the folder's
  // lock never go to the storage, nor come back from it.
  const kDatabaseVersion = 21;
  const kStore = 'FILE_DATA';
  const kWorkingFile = /^\.(.+\.)?zorbel-(new|old|set|back|part|lock)$/;
  const files = {
    ready: false,
    database: null,
    changed: new Set(),  // paths this tab changed and has not yet stored
    storing: false,      // a transaction of this tab's changes is under way
    noticed: new Set(),  // paths other tabs stored, to be read back
    reading: false,
    applying: false,     // this page itself is writing what another tab stored
    channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel('zorbel-files') : null,
  };

  function showFileState(text) { statusLine.textContent = text; }

  // The absolute form of a path of the editor's file system.
  function absolute(path) {
    const parts = [];
    const whole = path.startsWith('/') ? path : Module.FS.cwd() + '/' + path;
    whole.split('/').forEach(function (part) {
      if (part === '..') {
        parts.pop();
      } else if (part !== '' && part !== '.') {
        parts.push(part);
      }
    });
    return '/' + parts.join('/');
  }

  // A path the storage keeps: inside the directory, no working file.
  function isKept(path) {
    if (!path.startsWith(kDirectory + '/')) {
      return false;
    }
    return !path.slice(kDirectory.length + 1).split('/').some(function (part) {
      return kWorkingFile.test(part);
    });
  }

  function markChanged(path) {
    if (files.applying || typeof path !== 'string') {
      return;
    }
    const whole = absolute(path);
    if (isKept(whole)) {
      files.changed.add(whole);
    }
  }

  function watchDirectory(FS) {
    function after(name, pathsOf) {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(FS, arguments);
        pathsOf.apply(null, arguments).forEach(markChanged);
        return result;
      };
    }
    const first = function (path) { return [path]; };
    // A stream opened for writing (O_WRONLY 1, O_RDWR 2) changed a file.
    after('close', function (stream) {
      return stream && (stream.flags & 3) !== 0 ? [stream.path] : [];
    });
    after('rename', function (from, to) { return [from, to]; });
    ['unlink', 'rmdir', 'mkdir', 'truncate', 'writeFile', 'chmod'].forEach(function (name) {
      after(name, first);
    });
    after('ftruncate', function (fd) {
      const stream = FS.getStream(fd);
      return stream ? [stream.path] : [];
    });
  }

  // What the storage should hold for a path now: its record, or null.
  function recordOf(path) {
    const FS = Module.FS;
    let stat;
    try {
      stat = FS.stat(path);
    } catch (error) {
      return null;
    }
    if (FS.isDir(stat.mode)) {
      return { timestamp: stat.mtime, mode: stat.mode };
    }
    if (!FS.isFile(stat.mode)) {
      return null;
    }
    return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
  }

  // A record of the storage into the directory (null: the path is gone).
  function applyRecord(path, record) {
    const FS = Module.FS;
    files.applying = true;
    try {
      let stat = null;
      try {
        stat = FS.stat(path);
      } catch (error) {
        stat = null;
      }
      if (!record) {
        if (stat && FS.isFile(stat.mode)) {
          FS.unlink(path);
        }
      } else if (FS.isDir(record.mode)) {
        if (!stat) {
          FS.mkdirTree(path, record.mode);
        }
      } else if (FS.isFile(record.mode) && record.contents) {
        if (stat && FS.isDir(stat.mode)) {
          return;
        }
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(record.contents));
        FS.chmod(path, record.mode);
        const time = new Date(record.timestamp).getTime();
        FS.utime(path, time, time);
      }
    } catch (error) {
      console.warn('zorbel: ' + path + ' could not be read back: ' + error);
    } finally {
      files.applying = false;
    }
  }

  function openDatabase(done) {
    let request;
    try {
      request = indexedDB.open(kDirectory, kDatabaseVersion);
    } catch (error) {
      done(error);
      return;
    }
    request.onupgradeneeded = function () {
      const database = request.result;
      const store = database.objectStoreNames.contains(kStore)
        ? request.transaction.objectStore(kStore) : database.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    request.onsuccess = function () {
      files.database = request.result;
      // Another page of a newer version may ask to upgrade: make way for it.
      files.database.onversionchange = function () { files.database.close(); files.database = null; };
      done(null);
    };
    request.onerror = function (event) {
      event.preventDefault();
      done(request.error || 'the storage cannot be opened');
    };
  }

  // The whole directory from the storage, at start-up. Working files left in
  // the storage by an older page are removed there, not brought back.
  function readAllFiles(done) {
    const transaction = files.database.transaction([kStore], 'readwrite');
    const store = transaction.objectStore(kStore);
    store.openCursor().onsuccess = function (event) {
      const cursor = event.target.result;
      if (!cursor) {
        return;
      }
      const path = String(cursor.key);
      if (path.startsWith(kDirectory + '/')) {
        if (isKept(path)) {
          applyRecord(path, cursor.value);
        } else {
          cursor.delete();
        }
      }
      cursor.continue();
    };
    transaction.oncomplete = function () { done(null); };
    transaction.onabort = function () { done(transaction.error || 'reading was stopped'); };
  }

  // This tab's changes go to the storage soon after they are made: the
  // program's next wait starts the copy.
  function keepFiles() {
    if (!files.ready || files.storing || files.changed.size === 0 || !files.database) {
      return;
    }
    storeChanges(null, null);
  }

  // Starts the transaction that stores this tab's changes, at once; `done`,
  // if any, is told when it completed.
  function storeChanges(options, done) {
    const paths = Array.from(files.changed).sort();
    files.changed.clear();
    files.storing = true;
    showFileState('Saving files in this browser…');
    let failure = null;
    try {
      const transaction = files.database.transaction([kStore], 'readwrite', options || undefined);
      const store = transaction.objectStore(kStore);
      paths.forEach(function (path) {
        const record = recordOf(path);
        if (record) {
          store.put(record, path);
        } else {
          store.delete(path);
        }
      });
      transaction.oncomplete = function () {
        if (done) {
          done();
        }
        stored(paths, null);
      };
      transaction.onabort = function () {
        stored(paths, transaction.error || 'the transaction was stopped');
      };
      return transaction;
    } catch (error) {
      failure = error;
    }
    stored(paths, failure);
    return null;
  }

  function stored(paths, error) {
    files.storing = false;
    if (error) {
      // Tried again at the next change.
      paths.forEach(function (path) { files.changed.add(path); });
      showFileState('Files could not be saved in this browser: ' + error);
    } else {
      showFileState('Files are kept in this browser');
      if (files.channel) {
        files.channel.postMessage({ paths: paths });
      }
    }
    listFiles();
    readNoticed();
    if (!error && files.changed.size > 0) {
      keepFiles();
    }
  }

  // What other tabs stored. A path this tab changed meanwhile is its own
  // user's newer word on it, stored soon; while this tab's own transaction is
  // under way the reading waits for it, so what it reads is the last word.
  function readNoticed() {
    if (!files.ready || files.storing || files.reading || !files.database) {
      return;
    }
    const paths = Array.from(files.noticed).filter(function (path) {
      return !files.changed.has(path);
    });
    files.noticed.clear();
    if (paths.length === 0) {
      return;
    }
    files.reading = true;
    const transaction = files.database.transaction([kStore], 'readonly');
    const store = transaction.objectStore(kStore);
    const records = new Map();
    paths.forEach(function (path) {
      store.get(path).onsuccess = function (event) { records.set(path, event.target.result || null); };
    });
    transaction.oncomplete = function () {
      files.reading = false;
      records.forEach(function (record, path) {
        if (!files.changed.has(path)) {
          applyRecord(path, record);
        }
      });
      listFiles();
      readNoticed();
    };
    transaction.onabort = function () {
      files.reading = false;
      paths.forEach(function (path) { files.noticed.add(path); });
    };
  }
  if (files.channel) {
    files.channel.onmessage = function (event) {
      const paths = event.data && Array.isArray(event.data.paths) ? event.data.paths : [];
      paths.forEach(function (path) {
        if (typeof path === 'string' && isKept(path)) {
          files.noticed.add(path);
        }
      });
      readNoticed();
    };
  }

  page.filesSettled = function () {
    return files.ready && files.changed.size === 0 && !files.storing && files.noticed.size === 0 &&
           !files.reading;
  };

  function directoryFiles() {
    const FS = Module.FS;
    return FS.readdir(kDirectory).filter(function (name) {
      try {
        return name !== '.' && name !== '..' && !kWorkingFile.test(name) &&
               FS.isFile(FS.stat(kDirectory + '/' + name).mode);
      } catch (error) {
        return false;  // gone meanwhile
      }
    }).sort(function (a, b) { return a.toLowerCase() < b.toLowerCase() ? -1 : 1; });
  }

  function printFileName() {
    return directoryFiles().find(function (name) { return name.toLowerCase() === kPrintFile; });
  }

  // The file the download list offers unless the user picked one: the drawing
  // written last (what a Save as.. just made), else the first file.
  function defaultDownload(names) {
    const FS = Module.FS;
    let newest = null;
    let newestTime = -Infinity;
    names.forEach(function (name) {
      if (!/\.zbl$/i.test(name)) {
        return;
      }
      let time = 0;
      try {
        time = FS.stat(kDirectory + '/' + name).mtime.getTime();
      } catch (error) {
        return;
      }
      if (time > newestTime) {
        newest = name;
        newestTime = time;
      }
    });
    return newest !== null ? newest : (names.length > 0 ? names[0] : '');
  }

  let pickedDownload = null;  // the file the user chose in the list, if any
  fileList.addEventListener('change', function () {
    pickedDownload = fileList.value;
    page.afterListing.forEach(function (step) { step(); });
  });

  function listFiles() {
    if (!files.ready) {
      return;
    }
    const names = directoryFiles();
    fileList.textContent = '';
    if (names.length === 0) {
      fileList.add(new Option('(no files yet)', ''));
    }
    names.forEach(function (name) { fileList.add(new Option(name, name)); });
    if (pickedDownload !== null && names.indexOf(pickedDownload) >= 0) {
      fileList.value = pickedDownload;
    } else {
      pickedDownload = null;
      fileList.value = defaultDownload(names);
    }
    document.getElementById('download').disabled = names.length === 0;
    document.getElementById('download-print').disabled = !printFileName();
    page.afterListing.forEach(function (step) { step(); });
  }
  fileList.addEventListener('focus', listFiles);

  // Hands bytes to the browser as a download named `name`.
  function saveBytes(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }
  function download(name) {
    if (name) {
      saveBytes(name, Module.FS.readFile(kDirectory + '/' + name));
    }
  }
  document.getElementById('download').addEventListener('click', function () {
    download(fileList.value);
  });
  document.getElementById('download-print').addEventListener('click', function () {
    download(printFileName());
  });

  // An upload is one plain file of the directory, named as on the user's disk;
  // the program's own rule (upload_name.cpp) says which names may be. The
  // program is asleep in a wait meanwhile: the rule is called straight, with
  // the name on the stack (ccall would take it for the sleeping call's end).
  function uploadName(name) {
    const length = Module.lengthBytesUTF8(name);
    const top = Module.stackSave();
    try {
      const at = Module.stackAlloc(length + 1);
      Module.stringToUTF8(name, at, length + 1);
      return Module._zorbel_upload_name_accepted(at, length) ? name : null;
    } finally {
      Module.stackRestore(top);
    }
  }
  function upload(chosen) {
    return Promise.all(chosen.map(function (file) {
      const name = uploadName(file.name);
      if (!name) {
        return Promise.resolve(file.name);
      }
      return file.arrayBuffer().then(function (buffer) {
        Module.FS.writeFile(kDirectory + '/' + name, new Uint8Array(buffer));
        return null;
      });
    })).then(function (refused) {
      refused = refused.filter(Boolean);
      // The note stays until the next upload, whatever the storage says meanwhile.
      note.textContent = refused.length > 0
        ? 'Not uploaded (only .zbl, .grd and .bmp files): ' + refused.join(', ')
        : '';
      listFiles();
      keepFiles();
    });
  }
  document.getElementById('upload').addEventListener('change', function (event) {
    const chosen = Array.from(event.target.files);
    event.target.value = '';
    upload(chosen);
  });

  // Files dropped anywhere on the page are uploaded as if chosen with Upload.
  function carriesFiles(event) {
    return event.dataTransfer && Array.from(event.dataTransfer.types || []).indexOf('Files') >= 0;
  }
  document.addEventListener('dragover', function (event) {
    if (carriesFiles(event)) {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    }
  });
  document.addEventListener('drop', function (event) {
    if (!carriesFiles(event)) {
      return;
    }
    event.preventDefault();
    if (files.ready) {
      upload(Array.from(event.dataTransfer.files));
    }
  });

  // --- text mode and the end ---------------------------------------------------
  // Quit ends the program with exit(), which unwinds as Emscripten's
  // ExitStatus out of the wait it was resumed from: the end, not an error.
  function isExit(error) { return error && error.name === 'ExitStatus'; }
  window.addEventListener('unhandledrejection', function (event) {
    if (isExit(event.reason)) {
      event.preventDefault();
    }
  });
  window.addEventListener('error', function (event) {
    if (isExit(event.error)) {
      event.preventDefault();
    }
  });

  function showText(text) { terminal.textContent += text + '\n'; }

  const kEndedText = 'ZORBEL has ended. Reload the page, or click Start again, to start it again.';

  // The last frame would show the editor as if it still ran (a menu open, say):
  // the canvas says instead that it has ended and how to start it again.
  function showEndedOnCanvas() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, kWidth, kHeight);
    context.fillStyle = '#d0d0d0';
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    context.font = '20px sans-serif';
    context.fillText('ZORBEL has ended.', kWidth / 2, kHeight / 2 - 16);
    context.font = '14px sans-serif';
    context.fillText('Reload the page, or click Start again, to start it again.', kWidth / 2,
                     kHeight / 2 + 14);
    context.fillText('Your files stay in this browser.', kWidth / 2, kHeight / 2 + 36);
    canvas.style.cursor = 'default';
  }

  function ended(code) {
    page.ended = true;
    page.exitCode = code;
    page.leaveQuestion = false;
    document.getElementById('ended-text').textContent = kEndedText;
    document.getElementById('ended').style.display = 'block';
    showEndedOnCanvas();
    if (page.beingLeft) {
      page.endedMs = performance.now();
      storeBeforeLeaving();
    } else {
      keepFiles();
    }
  }

  // --- the page being left: the program ends as a hangup ends it -------------
  // pagehide comes once the page is really going (closed, reloaded, another
  // address, after the leave question was answered yes) and no page goes
  // without it; a page merely hidden (another tab, a minimised window) is
  // still the user's session and goes on. The program's wait ends at once,
  // so in this same task it writes its unsaved work under a fresh zsaveN name
  // and ends; the transaction that stores it is started and committed before
  // the handler is done, while the page is still alive.
  window.addEventListener('pagehide', function () {
    if (page.ended || page.beingLeft) {
      return;
    }
    page.beingLeft = true;
    page.leftMs = performance.now();
    if (page.wake) {
      const wake = page.wake;
      page.wake = null;
      wake();
    }
  });
  // A page kept by the browser's back-forward cache comes back ended: it
  // starts again, its rescue in the directory.
  window.addEventListener('pageshow', function (event) {
    if (event.persisted && page.beingLeft) {
      location.reload();
    }
  });

  // What the program wrote in its last words goes at once, each step flushed
  // to the disk before it counts as done, with no wait for a transaction of
  // this tab under way (the browser runs them in order).
  function storeBeforeLeaving() {
    if (!files.ready || !files.database || files.changed.size === 0) {
      return;
    }
    const paths = Array.from(files.changed).sort();
    const transaction = storeChanges({ durability: 'strict' }, function () {
      page.leftFilesStoredMs = performance.now();
    });
    if (transaction && typeof transaction.commit === 'function') {
      transaction.commit();
    }
    // The other tabs are told now, as this page may not see the transaction
    // complete; their readings of these names come after it.
    if (transaction && files.channel) {
      files.channel.postMessage({ paths: paths });
    }
  }
  document.getElementById('start-again').addEventListener('click', function () {
    location.reload();
  });

  // Offline: the service worker keeps this build's files (sw.js).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    page.offline = navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('zorbel: the page will not work offline: ' + error);
    });
  }

  // What the page's other scripts use.
  page.tools = {
    url: url,
    directory: kDirectory,
    directoryFiles: directoryFiles,
    chosenFile: function () { return fileList.value; },
    printFileName: printFileName,
    listFiles: listFiles,
    keepFiles: keepFiles,
    uploadName: uploadName,
    saveBytes: saveBytes,
    showNote: function (text) { note.textContent = text; },
  };

  return {
    zorbelPage: page,
    canvas: canvas,
    arguments: [],  // a drawing to load at the start (a link's), set before the program runs
    locateFile: function (name) { return url(name); },
    print: showText,
    printErr: function (text) { console.warn(text); showText(text); },
    onExit: ended,
    onAbort: function (what) { ended(1); showText('ZORBEL stopped: ' + what); },
    preRun: [function () {
      const FS = Module.FS;
      // A folder of the memory file system: a file sync there (every step
      // of a safe replacement makes some) has nothing further to reach.
      FS.mkdir(kDirectory);
      FS.chdir(kDirectory);
      Module.addRunDependency('zorbel-files');
      showFileState('Reading files kept in this browser…');
      function started(error) {
        files.ready = true;
        showFileState(error ? 'This browser keeps no files: ' + error
                            : 'Files are kept in this browser');
        watchDirectory(FS);
        listFiles();
        // The page's other scripts may put files in before the program starts
        // (a drawing carried by the page's link).
        Promise.all(page.beforeStart.map(function (step) {
          return Promise.resolve().then(step).catch(function (problem) {
            console.warn('zorbel: ' + problem);
          });
        })).then(function () {
          listFiles();
          Module.removeRunDependency('zorbel-files');
          readNoticed();
        });
      }
      openDatabase(function (error) {
        if (error) {
          started(error);
        } else {
          readAllFiles(started);
        }
      });
    }],
  };
})();
