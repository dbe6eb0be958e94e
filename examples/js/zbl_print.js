#!/usr/bin/env node
// Prints the records of a ZORBEL drawing, one a line, in the file's order:
// kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.
//
//   node zbl_print.js DRAWING.zbl
//
// The loop is the two statements the format promises: read one ten-field
// record, act on it. Any white space separates the fields (CR LF line ends
// included) and a Ctrl-Z byte ends the file, as the editor reads it. A file
// that is not a drawing is refused as the editor refuses it: FILE:LINE: why
// on standard error and status 1.
'use strict';
const fs = require('fs');

const FIELD_NAMES = ['x1', 'x2', 'y1', 'y2', 'pangolo', 'fangolo', 'raggio', 'curv'];
// What the C library says for the usual failures to open a file.
const OPEN_ERRORS = {
  ENOENT: 'No such file or directory',
  EACCES: 'Permission denied',
  EISDIR: 'Is a directory',
};

class Damaged extends Error {
  constructor(line, why) {
    super(why);
    this.line = line;
  }
}

// A field of 16 bits: an optional sign and digits, from -32768 to 32767.
function number(word, line, field, record) {
  if (/^[+-]?[0-9]+$/.test(word) && Number(word) >= -32768 && Number(word) <= 32767) {
    return Number(word);
  }
  const shown = word.slice(0, 20) + (word.length > 20 ? '...' : '');
  throw new Damaged(line, `${FIELD_NAMES[field - 1]} of record ${record} is "${shown}", ` +
                          'not a number from -32768 to 32767');
}

// The drawing's records, each its ten fields: two words and eight numbers.
function* records(path) {
  const text = fs.readFileSync(path, 'latin1').split('\x1a')[0];
  const words = [];
  let line = 1;
  for (const match of text.matchAll(/[^ \t\r\n\v\f]+|\n/g)) {
    if (match[0] === '\n') {
      line += 1;
    } else {
      words.push({ word: match[0], line });
    }
  }
  for (let start = 0; start < words.length; start += 10) {
    const fields = words.slice(start, start + 10);
    const record = start / 10 + 1;
    if (fields.length < 10) {
      throw new Damaged(fields[0].line, `record ${record} begins here but the file ends ` +
                                        `after ${fields.length} of its 10 fields`);
    }
    const numbers = fields.slice(1, 9).map((f, k) => number(f.word, f.line, k + 1, record));
    yield { kind: fields[0].word.slice(0, 9), numbers, text: fields[9].word.slice(0, 39) };
  }
}

if (process.argv.length !== 3) {
  console.error('usage: node zbl_print.js DRAWING.zbl');
  process.exit(2);
}
const path = process.argv[2];
try {
  for (const record of records(path)) {
    console.log([record.kind, ...record.numbers, record.text].join(' '));
  }
} catch (error) {
  if (error instanceof Damaged) {
    console.error(`${path}:${error.line}: ${error.message}`);
  } else if (error.code in OPEN_ERRORS) {
    console.error(`${path}: ${OPEN_ERRORS[error.code]}`);
  } else {
    console.error(`${path}: ${error.message}`);
  }
  process.exit(1);
}
