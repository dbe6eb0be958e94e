#!/usr/bin/env node
// Prints the records of a ZORBEL drawing, one a line, in the file's order:
// kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.
//
//   node zbl_print.js DRAWING.zbl
//
// The loop is the two statements the format promises: read one ten-field
// record, act on it. Any white space separates the fields (CR LF line ends
// included) and a Ctrl-Z byte ends the file, as the editor reads it.
'use strict';
const fs = require('fs');

// The drawing's records, each its ten fields: two words and eight numbers.
function* records(path) {
  const words = fs.readFileSync(path, 'latin1').split('\x1a')[0].split(/\s+/).filter(Boolean);
  for (let start = 0; start + 10 <= words.length; start += 10) {
    const fields = words.slice(start, start + 10);
    yield { kind: fields[0], numbers: fields.slice(1, 9).map(Number), text: fields[9] };
  }
}

if (process.argv.length !== 3) {
  console.error('usage: node zbl_print.js DRAWING.zbl');
  process.exit(2);
}
for (const record of records(process.argv[2])) {
  console.log([record.kind, ...record.numbers, record.text].join(' '));
}
