#!/usr/bin/env node
// Prints the records of a ZORBEL drawing, one a line, in the file's order:
// kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.
//
//   node zbl_print.js DRAWING.zbl
//
// The loop is the two statements the format promises: read one ten-field
// record, act on it. Any white space separates the fields (CR LF line ends
// included) and a Ctrl-Z byte ends the file, as the editor reads it. The grid
// file beside the drawing (DRAWING.grd, found in any letter case) is checked
// as the editor checks it. A file that is not a drawing, or a grid file that
// is not a grid, is refused as the editor refuses it: FILE:LINE: why on
// standard error and status 1 (FILE: why when it cannot be read at all; a
// FIFO, a device or a folder is never read). The file is read piece by
// piece, so no file, however large, costs more memory than one piece. Of a
// drawing of more than 100 records the first 100 are printed, as the editor
// loads them, and standard error says so.
'use strict';
const fs = require('fs');
const path = require('path');

const FIELD_NAMES = ['x1', 'x2', 'y1', 'y2', 'pangolo', 'fangolo', 'raggio', 'curv'];
const SEPARATORS = new Set([0x20, 0x09, 0x0d, 0x0a, 0x0b, 0x0c]);
const CTRL_Z = 0x1a;
const SHOWN = 20; // the bytes of a bad word a message shows
const TABLE = 100; // the records the editor's table holds
// What the C library says for the failures to open a file.
const SYSTEM_WORDS = {
  ENOENT: 'No such file or directory',
  EACCES: 'Permission denied',
  EISDIR: 'Is a directory',
  ELOOP: 'Too many levels of symbolic links',
  ENOTDIR: 'Not a directory',
  ENAMETOOLONG: 'File name too long',
};

// A file that cannot be read, or is not a drawing: its line (0 for none).
class Refused extends Error {
  constructor(line, why) {
    super(why);
    this.line = line;
  }
}

// One word, taken byte by byte: a kind or a text (capacity: its field's
// size) or a number (capacity 0).
class Word {
  constructor(line, capacity) {
    this.line = line;
    this.capacity = capacity;
    this.seen = []; // its first bytes, for a message
    this.kept = []; // a kind's or a text's bytes, cut to its field
    this.length = 0;
    this.bad = false; // a number that cannot be one, or a kind or text with a NUL byte
    this.negative = false;
    this.digits = 0;
    this.value = 0;
  }

  add(c) {
    if (this.length < SHOWN) this.seen.push(c);
    if (this.capacity && this.kept.length < this.capacity - 1) this.kept.push(c);
    if (!this.bad) {
      if (this.capacity) {
        this.bad = c === 0;
      } else if (this.length === 0 && (c === 0x2b || c === 0x2d)) {
        this.negative = c === 0x2d;
      } else if (c >= 0x30 && c <= 0x39) {
        this.value = this.value * 10 + c - 0x30;
        this.digits += 1;
        this.bad = this.value > 32768;
      } else {
        this.bad = true;
      }
    }
    this.length += 1;
  }

  // The 16-bit number it is, or null.
  number() {
    const n = this.negative ? -this.value : this.value;
    return this.bad || this.digits === 0 || n > 32767 ? null : n;
  }

  // Quoted, its first bytes only, bytes that do not print as \xHH.
  shown() {
    const text = this.seen.map((c) => (c >= 0x20 && c < 0x7f ? String.fromCharCode(c) :
      `\\x${c.toString(16).toUpperCase().padStart(2, '0')}`)).join('');
    return this.length > SHOWN ? `"${text}..."` : `"${text}"`;
  }
}

// The words of an open file, read piece by piece.
class Reader {
  constructor(fd) {
    this.fd = fd;
    this.piece = Buffer.alloc(65536);
    this.size = 0;
    this.at = 0;
    this.position = 0; // in the file, from its start
    this.line = 1;
    this.ended = false;
  }

  byte() {
    if (this.at === this.size) {
      this.size = fs.readSync(this.fd, this.piece, 0, this.piece.length, this.position);
      this.position += this.size;
      this.at = 0;
      if (this.size === 0) return null;
    }
    return this.piece[this.at++];
  }

  // The next word (null at the end of the text); a bad word is read only as
  // far as a message shows it.
  word(capacity) {
    let c = null;
    while (!this.ended) {
      c = this.byte();
      if (c === null || c === CTRL_Z || !SEPARATORS.has(c)) break;
      if (c === 0x0a) this.line += 1;
    }
    if (this.ended || c === null || c === CTRL_Z) {
      this.ended = true;
      return null;
    }
    const word = new Word(this.line, capacity);
    for (;;) {
      word.add(c);
      if (word.bad && word.length > SHOWN) return word;
      c = this.byte();
      if (c === null || c === CTRL_Z || SEPARATORS.has(c)) break;
    }
    if (c === 0x0a) this.line += 1;
    this.ended = c === null || c === CTRL_Z;
    return word;
  }
}

// The file opened without waiting on it; Refused when it cannot be read or
// is not a regular file.
function openRegular(name) {
  let info;
  try {
    info = fs.statSync(name);
    if (info.isFile()) {
      const fd = fs.openSync(name, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK |
                                   fs.constants.O_NOCTTY);
      info = fs.fstatSync(fd);
      if (info.isFile()) return fd;
      fs.closeSync(fd);
    }
  } catch (error) {
    throw new Refused(0, SYSTEM_WORDS[error.code] || error.message);
  }
  if (info.isDirectory()) throw new Refused(0, SYSTEM_WORDS.EISDIR);
  if (info.isFIFO()) throw new Refused(0, 'it is a FIFO, not a regular file');
  if (info.isCharacterDevice() || info.isBlockDevice()) {
    throw new Refused(0, 'it is a device, not a regular file');
  }
  if (info.isSocket()) throw new Refused(0, 'it is a socket, not a regular file');
  throw new Refused(0, 'it is not a regular file');
}

// The drawing's records, each its ten fields: two words and eight numbers;
// at most TABLE of them, then null when one more whole block follows (the
// editor loads the first TABLE and reads no further).
function* records(fd) {
  const reader = new Reader(fd);
  let recordLine = 1;
  for (let record = 1; ; record += 1) {
    const fields = [];
    for (let field = 0; field < 10; field += 1) {
      const capacity = field === 0 ? 10 : field === 9 ? 40 : 0;
      const word = reader.word(capacity);
      if (word === null) {
        if (field === 0) return;
        throw new Refused(recordLine, `record ${record} begins here but the file ends ` +
                                      `after ${field} of its 10 fields`);
      }
      if (field === 0) recordLine = word.line;
      if (capacity && word.bad) {
        throw new Refused(word.line, `the ${field === 0 ? 'kind' : 'text'} ${word.shown()} ` +
                                     `of record ${record} holds a NUL byte`);
      }
      if (capacity) {
        fields.push(Buffer.from(word.kept).toString('latin1'));
      } else if (word.number() === null) {
        throw new Refused(word.line, `${FIELD_NAMES[field - 1]} of record ${record} is ` +
                                     `${word.shown()}, not a number from -32768 to 32767`);
      } else {
        fields.push(word.number());
      }
    }
    if (record > TABLE) {
      yield null;
      return;
    }
    yield fields;
  }
}

// The grid file's name: the drawing's with .grd for .zbl, found in any
// letter case; null when there is none.
function gridNameFor(drawing) {
  const base = drawing.toLowerCase().endsWith('.zbl') ? drawing.slice(0, -4) : drawing;
  const name = `${base}.grd`;
  try {
    fs.lstatSync(name);
    return name;
  } catch (error) {
    // looked for in any letter case below
  }
  const folder = path.dirname(name);
  const leaf = path.basename(name).toLowerCase();
  let found;
  try {
    found = fs.readdirSync(folder).filter((entry) => entry.toLowerCase() === leaf);
  } catch (error) {
    return null;
  }
  if (found.length === 0) return null;
  found.sort((a, b) => (a.toLowerCase() < b.toLowerCase() ? -1 :
    a.toLowerCase() > b.toLowerCase() ? 1 : a < b ? -1 : a > b ? 1 : 0));
  return name.slice(0, name.length - leaf.length) + found[0];
}

// Refused unless the grid file holds two numbers: a range from 1 to 200 whose
// steps plus the approximation stay positive 16-bit numbers.
function checkGrid(fd) {
  const names = ['the grid range', 'the pixel approximation'];
  const reader = new Reader(fd);
  const values = [];
  const lines = [];
  while (values.length < 2) {
    const word = reader.word(0);
    if (word === null) throw new Refused(reader.line, `the file ends before ${names[values.length]}`);
    if (word.number() === null) {
      throw new Refused(word.line, `${names[values.length]} is ${word.shown()}, not a number`);
    }
    values.push(word.number());
    lines.push(word.line);
  }
  if (values[0] < 1 || values[0] > 200) {
    throw new Refused(lines[0], `the grid range ${values[0]} is not 1 to 200`);
  }
  for (const size of [639 - 191, 479 - 47]) {
    const divisor = Math.floor(size / values[0]) + values[1];
    if (divisor <= 0 || divisor > 32767) {
      throw new Refused(lines[1], `the pixel approximation ${values[1]} leaves a grid step ` +
                                  'the conversions cannot use');
    }
  }
}

// FILE:LINE: why on standard error, the name's control characters shown as \xNN.
function say(name, why, line = 0) {
  const shown = name.replace(/[\x00-\x1f\x7f]/g,
    (c) => `\\x${c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0')}`);
  fs.writeSync(2, `${line ? `${shown}:${line}` : shown}: ${why}\n`);
}

// The refusal said, and status 1.
function refuse(name, refused) {
  say(name, refused.message, refused.line);
  process.exit(1);
}

// `act` on the file, which is refused with its name when it must be.
function withFile(name, act) {
  try {
    return act(openRegular(name));
  } catch (error) {
    if (error instanceof Refused) refuse(name, error);
    throw error;
  }
}

if (process.argv.length !== 3) {
  console.error('usage: node zbl_print.js DRAWING.zbl');
  process.exit(2);
}
const drawingName = process.argv[2];
withFile(drawingName, (drawing) => {
  // As the editor loads a drawing: the drawing and then its grid checked
  // whole before any record is used.
  for (const record of records(drawing)) void record;
  const gridName = gridNameFor(drawingName);
  if (gridName !== null) withFile(gridName, checkGrid);
  try {
    for (const fields of records(drawing)) {
      if (fields === null) {
        say(drawingName, `more than ${TABLE} records; the first ${TABLE} are printed, ` +
                         'as the editor loads them');
        break;
      }
      fs.writeSync(1, Buffer.from(`${fields.join(' ')}\n`, 'latin1'));
    }
  } catch (error) {
    // Whoever reads the records stopped early (| head): nothing is wrong.
    if (error.code !== 'EPIPE') throw error;
  }
});
