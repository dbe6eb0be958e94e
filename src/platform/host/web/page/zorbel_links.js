// Links that carry a drawing: "Copy link" puts the drawing chosen in the file
// list and its grid file into the page's address after "#" (compressed with
// the browser's CompressionStream, in base64url); the page opened at such an
// address puts them in the editor's directory before the editor starts, and
// the editor loads the drawing as it loads one named on its command line.
// A drawing never goes over another of the same name with other contents: it
// takes the first free name NAME1, NAME2... and the note says so.
'use strict';

(function () {
  const page = Module.zorbelPage;
  const tools = page.tools;
  const kMark = '#zbl1.';
  // Longer addresses are refused by some browsers, mail programs and chats.
  const kMostLinkCharacters = 8192;
  const kMostFreeNames = 999;
  const kBaseNameLength = 8;

  function bytesToText(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return text;
  }
  function textToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      const code = text.charCodeAt(i);
      if (code > 0xFF) {
        throw new Error('not a byte');
      }
      bytes[i] = code;
    }
    return bytes;
  }
  function toBase64url(bytes) {
    return btoa(bytesToText(bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) {
      throw new Error('not base64url');
    }
    return textToBytes(atob(text.replace(/-/g, '+').replace(/_/g, '/')));
  }

  // The zlib format's checksum tells a damaged or cut stream from a whole one.
  function through(bytes, stream) {
    return new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer()
      .then(function (buffer) { return new Uint8Array(buffer); });
  }

  function linkFor(name) {
    const FS = Module.FS;
    const base = name.replace(/\.zbl$/i, '');
    const gridName = base.toLowerCase() + '.grd';
    const grid = tools.directoryFiles().find(function (file) {
      return file.toLowerCase() === gridName;
    });
    const carried = JSON.stringify({
      name: base,
      zbl: bytesToText(FS.readFile(tools.directory + '/' + name)),
      grd: grid ? bytesToText(FS.readFile(tools.directory + '/' + grid)) : null,
    });
    return through(new TextEncoder().encode(carried), new CompressionStream('deflate'))
      .then(function (packed) {
        return location.href.replace(/#.*$/, '') + kMark + toBase64url(packed);
      });
  }

  // What a link carries, or null when it is damaged or cut short.
  function carriedBy(fragment) {
    let packed;
    try {
      packed = fromBase64url(fragment.slice(kMark.length));
    } catch (error) {
      return Promise.resolve(null);
    }
    return through(packed, new DecompressionStream('deflate')).then(function (bytes) {
      const carried = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
      const plainName = typeof carried.name === 'string' && carried.name !== '' &&
                        !/[./\\]/.test(carried.name) && tools.uploadName(carried.name + '.zbl');
      if (!plainName || typeof carried.zbl !== 'string' ||
          (carried.grd !== null && typeof carried.grd !== 'string')) {
        return null;
      }
      return { name: carried.name, zbl: textToBytes(carried.zbl),
               grd: carried.grd === null ? null : textToBytes(carried.grd) };
    }).catch(function () { return null; });
  }

  function fileNamed(name) {
    const lower = name.toLowerCase();
    return tools.directoryFiles().find(function (file) { return file.toLowerCase() === lower; });
  }
  function holds(file, bytes) {
    if (!file) {
      return bytes === null;
    }
    if (bytes === null) {
      return false;
    }
    const kept = Module.FS.readFile(tools.directory + '/' + file);
    return kept.length === bytes.length && kept.every(function (b, i) { return b === bytes[i]; });
  }

  // The name the carried drawing is kept under: its own when no drawing or
  // grid file has it, else the first NAMEn (cut to eight characters as a
  // drawing's name is) that none has; a name that holds this very drawing and
  // grid already is taken as it is. '' when none is free.
  function nameFor(carried) {
    for (let n = 0; n <= kMostFreeNames; ++n) {
      const digits = String(n);
      const base = n === 0 ? carried.name
        : carried.name.slice(0, Math.max(1, kBaseNameLength - digits.length)) + digits;
      const zbl = fileNamed(base + '.zbl');
      const grd = fileNamed(base + '.grd');
      if ((!zbl && !grd) || (holds(zbl, carried.zbl) && holds(grd, carried.grd))) {
        return base;
      }
    }
    return '';
  }

  function openLink() {
    if (!location.hash.startsWith(kMark)) {
      return null;
    }
    const fragment = location.hash;
    return carriedBy(fragment).then(function (carried) {
      page.linkOpened = { name: null };
      if (!carried) {
        tools.showNote('This link\'s drawing is damaged or cut short: nothing was loaded.');
        return;
      }
      const name = nameFor(carried);
      if (!name) {
        tools.showNote('The link\'s drawing was not loaded: ' + carried.name + '1 to ' +
                       carried.name + kMostFreeNames + ' are all taken.');
        return;
      }
      const FS = Module.FS;
      if (!fileNamed(name + '.zbl')) {
        FS.writeFile(tools.directory + '/' + name + '.zbl', carried.zbl);
        if (carried.grd !== null) {
          FS.writeFile(tools.directory + '/' + name + '.grd', carried.grd);
        }
      }
      Module.arguments.push(name + '.zbl');
      page.linkOpened = { name: name + '.zbl' };
      tools.showNote(name === carried.name
        ? 'The link\'s drawing is ' + name + '.zbl.'
        : 'The link\'s drawing is ' + name + '.zbl: ' + carried.name +
          '.zbl in this browser holds another drawing.');
      // A reload starts the editor plainly; the drawing stays in the directory.
      history.replaceState(null, '', location.href.replace(/#.*$/, ''));
      tools.keepFiles();
    });
  }
  page.beforeStart.push(openLink);

  const linkField = document.getElementById('link');
  const copyButton = document.getElementById('copy-link');
  function copyLink() {
    const name = tools.chosenFile();
    if (!/\.zbl$/i.test(name || '')) {
      tools.showNote('Choose a drawing (.zbl) in the list to make its link');
      return Promise.resolve();
    }
    return linkFor(name).then(function (link) {
      page.lastLink = { name: name, characters: link.length, link: null };
      if (link.length > kMostLinkCharacters) {
        linkField.value = '';
        linkField.hidden = true;
        tools.showNote(name + ' is too large for a link (' + link.length +
                       ' characters, at most ' + kMostLinkCharacters +
                       '): use Download to hand it on.');
        return;
      }
      page.lastLink.link = link;
      linkField.value = link;
      linkField.hidden = false;
      linkField.select();
      const copied = navigator.clipboard && navigator.clipboard.writeText
        ? navigator.clipboard.writeText(link).then(function () { return true; },
                                                   function () { return false; })
        : Promise.resolve(false);
      return copied.then(function (done) {
        tools.showNote((done ? 'Link copied' : 'Copy the link beside') + ' (' + link.length +
                       ' characters): it opens ' + name + ' in the editor.');
      });
    });
  }
  copyButton.addEventListener('click', copyLink);
  page.afterListing.push(function () {
    copyButton.disabled = !/\.zbl$/i.test(tools.chosenFile() || '');
  });

  page.links = { make: linkFor };
})();
